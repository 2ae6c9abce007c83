#pragma once
// The section editor's changes as steps of its undo history: adding,
// deleting and changing the question of a record. Each step knows the
// record it touches, so undo and redo put back exactly the rows it moved.
#include <QUndoCommand>

#include "ui/EditBaseWord/SectionModel.h"

class SectionChange : public QUndoCommand {
public:
    // The table row of the record the step touched, selected after it.
    int Row() const { return row_; }

protected:
    SectionChange(const QString& text, SectionModel& model, int row) : QUndoCommand(text), model_(model), row_(row) {}

    SectionModel& model_;
    const int row_;
};

// The record becomes row p + 1.
class AddRecordCommand : public SectionChange {
public:
    AddRecordCommand(SectionModel& model, int p, verdan::SectionRecord record);
    void undo() override;
    void redo() override;

private:
    const verdan::SectionRecord record_;
};

class DeleteRecordCommand : public SectionChange {
public:
    DeleteRecordCommand(SectionModel& model, int row);
    void undo() override;
    void redo() override;

private:
    const verdan::SectionRecord record_;
};

class ChangeQuestionCommand : public SectionChange {
public:
    ChangeQuestionCommand(SectionModel& model, int row, std::string question);
    void undo() override;
    void redo() override;

private:
    const std::string before_;
    const std::string after_;
};
