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

// A one-line question field: tab, Enter, "?" and "*" have no effect, and
// pasted text loses them (and line breaks) as well.
class QuestionMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit QuestionMemo(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace platform
