#pragma once
// The template editor's changes of the field as steps of its undo history,
// one class per kind of change. Each step runs the editor's rule once, when
// it is made, and keeps the field as it was before and after; undo and redo
// put back exactly those codes and marks. A step that changes nothing marks
// itself obsolete, so the history holds only real changes.
#include <QUndoCommand>
#include <cstdint>
#include <filesystem>

#include "core/EditorField.h"

class FieldChange : public QUndoCommand {
public:
    void undo() override;
    void redo() override;

protected:
    FieldChange(const QString& text, verdan::EditorField& field);

    verdan::EditorField& field_;
    const verdan::EditorField before_;
    verdan::EditorField after_;  // the subclass applies its rule to it
};

// A slot with its images under the symmetry, all in one step.
class PlaceSlotCommand : public FieldChange {
public:
    PlaceSlotCommand(verdan::EditorField& field, verdan::Symmetry symmetry, const verdan::SlotPlace& slot);
};

class RemoveSlotCommand : public FieldChange {
public:
    RemoveSlotCommand(verdan::EditorField& field, verdan::Symmetry symmetry, const verdan::SlotPlace& slot);
};

// Throws UserError (and is not made) when the template cannot move there.
class DisplaceCommand : public FieldChange {
public:
    DisplaceCommand(verdan::EditorField& field, int newX, int newY);
};

// A template made elsewhere (the generator) drawn into the field.
class ReplaceFieldCommand : public FieldChange {
public:
    ReplaceFieldCommand(verdan::EditorField& field, const verdan::EditorField& made);
};

// Clearing also forgets the editor's file; undo gives it back with the field.
class ClearCommand : public FieldChange {
public:
    ClearCommand(verdan::EditorField& field, std::filesystem::path& file);
    void undo() override;
    void redo() override;

private:
    std::filesystem::path& file_;
    const std::filesystem::path fileBefore_;
};
