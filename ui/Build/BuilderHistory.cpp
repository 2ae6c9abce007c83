// The template editor's undo history: "Отменить" and "Повторить" over the
// changes of the field, and the record of changes since the last save.
#include <QAction>
#include <QToolButton>
#include <QUndoStack>

#include "ui/Build/EditorTable.h"
#include "ui/Build/FieldCommands.h"
#include "ui/Build/TBuilder.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/UndoActions.h"

void TBuilder::CreateHistory() {
    History = new QUndoStack(this);
    const auto actions =
        platform::CreateUndoActions(History, this, QStringLiteral("Отменить"), QStringLiteral("Повторить"));
    Undo = actions.undo;
    Redo = actions.redo;
    SBUndo->setDefaultAction(Undo);
    SBRedo->setDefaultAction(Redo);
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
// differs from the last save. The placement is checked again on the changed
// field, but its preview is not shown, as after a removal: the pointer may
// be far from the grid by now, and the next movement over it shows one.
void TBuilder::ShowHistoryStep() {
    const bool drawn = verdan::TemplateBounds(field).has_value();
    for (QToolButton* b : {SBClearTable, SBSaveAsShab, SBDisplace}) b->setEnabled(drawn);
    SBSaveShab->setEnabled(drawn && !History->isClean());
    CheckPreview();
    Table->SetSelection({});
    FieldChanged();
}

bool TBuilder::Unsaved() const { return SBSaveShab->isEnabled() && !History->isClean(); }
