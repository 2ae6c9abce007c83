#include "ui/platform/FilteredInputs.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QValidator>
#include <algorithm>

#include "core/KeyFilters.h"
#include "ui/platform/Text.h"

namespace platform {
namespace {

// Characters cp1251 cannot hold arrive as "?", which both filters refuse.
class AnswerValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        const QString before = FromCp(verdan::FilterAnswerText(ToCp(input.left(pos))));
        input = before + FromCp(verdan::FilterAnswerText(ToCp(input.mid(pos))));
        pos = static_cast<int>(before.size());
        return Acceptable;
    }
};

bool IsLineKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool IsCtrlTab(const QKeyEvent* event) {
    return event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ControlModifier);
}

bool IsTyping(const QKeyEvent* event) {
    return !event->text().isEmpty() && event->text()[0].isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

AnswerEdit::AnswerEdit(QWidget* parent) : QLineEdit(parent) { setValidator(new AnswerValidator(this)); }

QuestionMemo::QuestionMemo(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

qsizetype QuestionMemo::Room() const {
    const qsizetype kept = toPlainText().size() - textCursor().selectedText().size();
    return std::max<qsizetype>(0, verdan::kMaxQuestionLength - kept);
}

// Characters beyond the longest question are dropped.
void QuestionMemo::InsertWithinLimit(const QString& text) { insertPlainText(text.left(Room())); }

void QuestionMemo::keyPressEvent(QKeyEvent* event) {
    // A question cannot hold a tab, so Ctrl+Tab enters what a pasted tab becomes.
    if (IsCtrlTab(event)) InsertWithinLimit(FromCp(verdan::FilterQuestionText("\t")));
    if (IsLineKey(event->key())) return event->accept();
    if (IsTyping(event)) {
        const QString kept = FromCp(verdan::FilterQuestionText(ToCp(event->text())));
        if (kept != event->text() || kept.size() > Room()) {
            InsertWithinLimit(kept);
            return event->accept();
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void QuestionMemo::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) InsertWithinLimit(FromCp(verdan::FilterQuestionText(ToCp(source->text()))));
}

}  // namespace platform
