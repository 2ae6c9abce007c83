// The main window's "Отменить" and "Повторить" over the crossword's history
// of record changes.
#include <QUndoStack>

#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"

void TForm1::CreateRecordHistory() {
    QUndoStack* history = crossword.history();
    miUndo = new QAction(QStringLiteral("&Отменить"), this);
    miUndo->setObjectName("miUndo");
    miUndo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    miRedo = new QAction(QStringLiteral("&Повторить"), this);
    miRedo->setObjectName("miRedo");
    miRedo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    for (QAction* action : {miUndo, miRedo}) action->setEnabled(false);
    connect(history, &QUndoStack::canUndoChanged, miUndo, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, miRedo, &QAction::setEnabled);
    const auto showStep = [](QAction* action, const QString& step) {
        const QString command = QString(action->text()).remove('&');
        action->setStatusTip(step.isEmpty() ? QString() : command + ' ' + step);
        action->setToolTip(action->statusTip());
    };
    // The hints live on the actions: the stack may outlive the window.
    connect(history, &QUndoStack::undoTextChanged, miUndo,
            [undo = miUndo, showStep](const QString& s) { showStep(undo, s); });
    connect(history, &QUndoStack::redoTextChanged, miRedo,
            [redo = miRedo, showStep](const QString& s) { showStep(redo, s); });
    platform::OnTriggered(miUndo, this, [this] { StepThroughHistory(true); });
    platform::OnTriggered(miRedo, this, [this] { StepThroughHistory(false); });
}

void TForm1::StepThroughHistory(bool back) {
    if (!platform::IsBusy()) crossword.StepThroughHistory(back);
}
