#include "ui/Verdan/RecordHistory.h"

#include <QUndoStack>

#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Text.h"

RecordChange::RecordChange(const QString& text, TForm1& form, CrosswordText before)
    : QUndoCommand(text), form_(form), before_(std::move(before)), after_(form.CurrentText()) {}

void RecordChange::undo() { form_.ShowText(before_); }
void RecordChange::redo() { form_.ShowText(after_); }

CrosswordText TForm1::CurrentText() const {
    CrosswordText text;
    for (int x = 0; x <= verdan::kMaxGrid; ++x)
        for (int y = 0; y <= verdan::kMaxGrid; ++y) text.chars[x][y] = state.grid.GridChars[x][y];
    text.lines = QuestionLines();
    return text;
}

// Only what differs is written, so the memo keeps its scroll position.
void TForm1::ShowText(const CrosswordText& text) {
    auto& chars = state.grid.GridChars;
    for (int x = 0; x <= verdan::kMaxGrid; ++x)
        for (int y = 0; y <= verdan::kMaxGrid; ++y) {
            if (chars[x][y] == text.chars[x][y]) continue;
            chars[x][y] = text.chars[x][y];
            if (QLabel* panel = display->CellPanels[x][y])
                panel->setText(chars[x][y] == verdan::kEmptyCell ? QString()
                                                                 : platform::FromCp(std::string(1, chars[x][y])));
        }
    const std::vector<std::string> lines = QuestionLines();
    for (size_t i = 0; i < lines.size() && i < text.lines.size(); ++i)
        if (lines[i] != text.lines[i]) ReplaceQuestionLine(static_cast<int>(i), text.lines[i]);
}

void TForm1::RecordStep(const QString& what, CrosswordText before) {
    if (before == CurrentText()) return;
    RecordHistory->push(new RecordChange(what, *this, std::move(before)));
}

void TForm1::CreateRecordHistory() {
    RecordHistory = new QUndoStack(this);
    miUndo = new QAction(QStringLiteral("&Отменить"), this);
    miUndo->setObjectName("miUndo");
    miUndo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    miRedo = new QAction(QStringLiteral("&Повторить"), this);
    miRedo->setObjectName("miRedo");
    miRedo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    for (QAction* action : {miUndo, miRedo}) action->setEnabled(false);
    connect(RecordHistory, &QUndoStack::canUndoChanged, miUndo, &QAction::setEnabled);
    connect(RecordHistory, &QUndoStack::canRedoChanged, miRedo, &QAction::setEnabled);
    const auto showStep = [](QAction* action, const QString& step) {
        const QString command = QString(action->text()).remove('&');
        action->setStatusTip(step.isEmpty() ? QString() : command + ' ' + step);
        action->setToolTip(action->statusTip());
    };
    // The stack empties itself, with these signals, while the window's
    // children are destroyed: the hints must not reach back into the window.
    connect(RecordHistory, &QUndoStack::undoTextChanged, miUndo,
            [undo = miUndo, showStep](const QString& s) { showStep(undo, s); });
    connect(RecordHistory, &QUndoStack::redoTextChanged, miRedo,
            [redo = miRedo, showStep](const QString& s) { showStep(redo, s); });
    platform::OnTriggered(miUndo, this, [this] { StepThroughHistory(true); });
    platform::OnTriggered(miRedo, this, [this] { StepThroughHistory(false); });
}

// A step back or forth changes the crossword like the editor does: the
// pictures (and an imported project) count as unsaved again.
void TForm1::StepThroughHistory(bool back) {
    if (platform::IsBusy() || !(back ? RecordHistory->canUndo() : RecordHistory->canRedo())) return;
    back ? RecordHistory->undo() : RecordHistory->redo();
    mode.RecordChanged(!state.ProjectFile.empty());
}
