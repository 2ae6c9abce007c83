#include "ui/Build/FieldCommands.h"

FieldChange::FieldChange(const QString& text, verdan::EditorField& field)
    : QUndoCommand(text), field_(field), before_(field), after_(field) {}

void FieldChange::undo() { field_ = before_; }

void FieldChange::redo() {
    setObsolete(after_ == before_);
    field_ = after_;
}

PlaceSlotCommand::PlaceSlotCommand(verdan::EditorField& field, std::uint8_t direction, int x, int y, int length)
    : FieldChange(QStringLiteral("размещение слова"), field) {
    verdan::PlaceSlot(after_, direction, x, y, length);
}

RemoveSlotCommand::RemoveSlotCommand(verdan::EditorField& field, verdan::SlotStart slot, int x, int y)
    : FieldChange(QStringLiteral("удаление слова"), field) {
    verdan::RemoveSlot(after_, slot.direction, x, y, slot.length);
}

DisplaceCommand::DisplaceCommand(verdan::EditorField& field, int newX, int newY)
    : FieldChange(QStringLiteral("сдвиг шаблона"), field) {
    verdan::DisplaceTemplate(after_, newX, newY);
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
