#pragma once
// "Отменить" (Ctrl+Z) and "Повторить" (Ctrl+Shift+Z, Ctrl+Y) over a window's
// history: each is on only while there is a step for it; its status tip
// names that step, and its tool tip the step and the keys.
#include <QAction>
#include <QString>
#include <QUndoStack>

namespace platform {

struct UndoActions {
    QAction* undo;
    QAction* redo;
};

// The actions belong to `window` and work while it is the active window;
// the captions may carry a mnemonic.
UndoActions CreateUndoActions(QUndoStack* history, QWidget* window, const QString& undoCaption,
                              const QString& redoCaption);

}  // namespace platform
