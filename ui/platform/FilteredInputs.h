#pragma once
// Inputs for answers and questions that hold only what the key filters of
// core/KeyFilters let through, whether typed, pasted or dropped.
#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform {

// An answer field: small Cyrillic letters become capitals, keys and pasted
// characters the answer filter refuses are dropped.
class AnswerEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerEdit(QWidget* parent = nullptr);
};

// A one-line question field: Enter, "?" and "*" have no effect; Tab moves
// on to the next control and Ctrl+Tab enters a blank, as a pasted tab or
// line break becomes one. Pasted text loses "?" and "*" too. It holds at
// most kMaxQuestionLength characters: what goes beyond is dropped.
class QuestionMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit QuestionMemo(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    qsizetype Room() const;
    void InsertWithinLimit(const QString& text);
};

}  // namespace platform
