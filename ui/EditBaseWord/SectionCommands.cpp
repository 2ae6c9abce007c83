/*
 * Each step keeps a table row and the record or question texts needed to go both ways, and acts
 * only through SectionModel, so the grid follows. Adding and deleting mirror each other. Row
 * numbers are never adjusted, so steps must be undone and redone in history order.
 */
#include "ui/EditBaseWord/SectionCommands.h"

#include "ui/platform/Text.h"

namespace {

// "добавление «КОТ»": the hints of the history's buttons name the word.
QString StepText(const char* what, const std::string& word) {
    return QString::fromUtf8(what) + QStringLiteral(" «") + platform::FromCp(word) + QStringLiteral("»");
}

}  // namespace

AddRecordCommand::AddRecordCommand(SectionModel& model, int p, verdan::SectionRecord record)
    : SectionChange(StepText("добавление", record.word), model, p + 1), record_(std::move(record)) {}

void AddRecordCommand::redo() { model_.InsertRecord(row_ - 1, record_); }
void AddRecordCommand::undo() { model_.DeleteRecord(row_); }

// The row must hold a record, which is copied here while it still exists.
DeleteRecordCommand::DeleteRecordCommand(SectionModel& model, int row)
    : SectionChange(StepText("удаление", model.RecordAt(row)->word), model, row), record_(*model.RecordAt(row)) {}

void DeleteRecordCommand::redo() { model_.DeleteRecord(row_); }
void DeleteRecordCommand::undo() { model_.InsertRecord(row_ - 1, record_); }

ChangeQuestionCommand::ChangeQuestionCommand(SectionModel& model, int row, std::string question)
    : SectionChange(StepText("изменение вопроса к", model.RecordAt(row)->word), model, row),
      before_(model.RecordAt(row)->question),
      after_(std::move(question)) {}

void ChangeQuestionCommand::redo() { model_.ChangeQuestion(row_, after_); }
void ChangeQuestionCommand::undo() { model_.ChangeQuestion(row_, before_); }
