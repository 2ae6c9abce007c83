/*
 * Each constructor applies its rule to after_, a private copy, so the live field stays untouched
 * until redo runs, which QUndoStack::push does at once. From then on undo and redo assign whole
 * fields and no rule runs again. The field, and for a clear the path too, are held by reference
 * and must outlive the history.
 */
#include "ui/Build/FieldCommands.h"

FieldChange::FieldChange(const QString& text, verdan::EditorField& field)
    : QUndoCommand(text), field_(field), before_(field), after_(field) {}

void FieldChange::undo() { field_ = before_; }

void FieldChange::redo() {
    // QUndoStack deletes a command that is obsolete after its redo, so a rule that left after_
    // equal to before_ adds no step.
    setObsolete(after_ == before_);
    field_ = after_;
}

PlaceSlotCommand::PlaceSlotCommand(verdan::EditorField& field, verdan::Symmetry symmetry, const verdan::SlotPlace& slot)
    : FieldChange(QStringLiteral("размещение слова"), field) {
    verdan::PlaceSymmetricSlot(after_, symmetry, slot);
}

RemoveSlotCommand::RemoveSlotCommand(verdan::EditorField& field, verdan::Symmetry symmetry,
                                     const verdan::SlotPlace& slot)
    : FieldChange(QStringLiteral("удаление слова"), field) {
    verdan::RemoveSymmetricSlot(after_, symmetry, slot);
}

DisplaceCommand::DisplaceCommand(verdan::EditorField& field, int newX, int newY)
    : FieldChange(QStringLiteral("сдвиг шаблона"), field) {
    verdan::DisplaceTemplate(after_, newX, newY);
}

ReplaceFieldCommand::ReplaceFieldCommand(verdan::EditorField& field, const verdan::EditorField& made)
    : FieldChange(QStringLiteral("новый шаблон"), field) {
    after_ = made;
}

ClearCommand::ClearCommand(verdan::EditorField& field, std::filesystem::path& file)
    : FieldChange(QStringLiteral("очистку поля"), field), file_(file), fileBefore_(file) {
    after_.Clear();
}

void ClearCommand::undo() {
    FieldChange::undo();
    file_ = fileBefore_;
}

void ClearCommand::redo() {
    FieldChange::redo();
    file_.clear();
}
