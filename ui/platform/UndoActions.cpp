/*
 * Builds an undo and a redo action and ties them to a QUndoStack by signals: the can-signals
 * switch them on and off, the text signals rewrite their hints. Both start disabled with a bare
 * caption, which matches an empty history.
 */
#include "ui/platform/UndoActions.h"

#include <QWidget>

namespace platform {
namespace {

// For the caption "&Undo", the key Ctrl+Z and the step "paste", the status tip is "Undo paste" and
// the tool tip "Undo paste (Ctrl+Z)"; an empty step leaves just the caption.
void ShowStepInHint(QAction* action, const QString& step) {
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::NativeText);
    const QString caption = QString(action->text()).remove('&');
    const QString command = step.isEmpty() ? caption : caption + ' ' + step;
    action->setStatusTip(command);  // a menu shows it in the status bar
    action->setToolTip(command + " (" + keys.join(", ") + ")");
}

QAction* NewAction(QWidget* window, const char* name, const QString& caption, const QList<QKeySequence>& keys) {
    auto* action = new QAction(caption, window);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setEnabled(false);
    // Lets the shortcuts work even when no menu or button holds the action.
    window->addAction(action);
    // Comes after setShortcuts, since the tool tip lists the keys.
    ShowStepInHint(action, {});
    return action;
}

}  // namespace

UndoActions CreateUndoActions(QUndoStack* history, QWidget* window, const QString& undoCaption,
                              const QString& redoCaption) {
    QAction* undo = NewAction(window, "Undo", undoCaption, {QKeySequence(QStringLiteral("Ctrl+Z"))});
    QAction* redo = NewAction(window, "Redo", redoCaption,
                              {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    QObject::connect(history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    QObject::connect(history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    // The stack empties itself, with these signals, while the window's
    // children are destroyed: the hints must not reach back into the window.
    QObject::connect(history, &QUndoStack::undoTextChanged, undo,
                     [undo](const QString& step) { ShowStepInHint(undo, step); });
    // With the action as context object, the connection ends when it is destroyed, so the captured
    // pointer is not used afterwards.
    QObject::connect(history, &QUndoStack::redoTextChanged, redo,
                     [redo](const QString& step) { ShowStepInHint(redo, step); });
    return {undo, redo};
}

}  // namespace platform
