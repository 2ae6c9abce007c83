// The template editor's undo history: "Отменить" and "Повторить" over the
// changes of the field, and the record of changes since the last save.
#include <QAction>
#include <QToolButton>
#include <QUndoStack>

#include "ui/Build/FieldCommands.h"
#include "ui/Build/TBuilder.h"
#include "ui/platform/CommandGuard.h"

namespace {

// The hint names the step the command would undo or redo, and its keys.
void ShowStepInHint(QAction* action, const QString& step) {
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::NativeText);
    const QString command = step.isEmpty() ? action->text() : action->text() + ' ' + step;
    action->setToolTip(command + " (" + keys.join(", ") + ")");
}

}  // namespace

void TBuilder::CreateHistory() {
    History = new QUndoStack(this);
    Undo = new QAction(QStringLiteral("Отменить"), this);
    Undo->setObjectName("Undo");
    Undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    Redo = new QAction(QStringLiteral("Повторить"), this);
    Redo->setObjectName("Redo");
    Redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    const std::pair<QAction*, QToolButton*> commands[] = {{Undo, SBUndo}, {Redo, SBRedo}};
    for (const auto& [action, button] : commands) {
        action->setEnabled(false);
        addAction(action);
        button->setDefaultAction(action);
    }
    ShowStepInHint(Undo, {});
    ShowStepInHint(Redo, {});
    connect(History, &QUndoStack::canUndoChanged, Undo, &QAction::setEnabled);
    connect(History, &QUndoStack::canRedoChanged, Redo, &QAction::setEnabled);
    // The stack empties itself, with these signals, while the window's
    // children are destroyed: the hints must not reach back into the window.
    connect(History, &QUndoStack::undoTextChanged, Undo,
            [undo = Undo](const QString& step) { ShowStepInHint(undo, step); });
    connect(History, &QUndoStack::redoTextChanged, Redo,
            [redo = Redo](const QString& step) { ShowStepInHint(redo, step); });
    connect(Undo, &QAction::triggered, this, [this] { platform::RunGuarded([this] { UndoClick(); }); });
    connect(Redo, &QAction::triggered, this, [this] { platform::RunGuarded([this] { RedoClick(); }); });
}

bool TBuilder::Record(FieldChange* change) {
    const int before = History->index();
    History->push(change);
    FieldChanged();
    return History->index() != before;
}

void TBuilder::UndoClick() {
    History->undo();
    ShowHistoryStep();
}

void TBuilder::RedoClick() {
    History->redo();
    ShowHistoryStep();
}

// After a step through the history the buttons follow the field: the edit
// commands are on while it holds a template, "Сохранить" while it also
// differs from the last save. The preview is checked again on the changed field.
void TBuilder::ShowHistoryStep() {
    const bool drawn = verdan::TemplateBounds(field).has_value();
    for (QToolButton* b : {SBClearTable, SBSaveAsShab, SBDisplace}) b->setEnabled(drawn);
    SBSaveShab->setEnabled(drawn && !History->isClean());
    CheckPreview();
    FieldChanged();
}

bool TBuilder::Unsaved() const { return SBSaveShab->isEnabled() && !History->isClean(); }
