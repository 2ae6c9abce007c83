#include "ui/Verdan/Crossword.h"

#include <QUndoCommand>
#include <QUndoStack>

#include "core/ClueList.h"
#include "core/Paths.h"
#include "core/Slots.h"

// One step of the history: the crossword's text before and after the change.
class RecordChange : public QUndoCommand {
public:
    // `before` is the text before the change; the crossword holds the text after it.
    RecordChange(const QString& text, Crossword& crossword, CrosswordText before)
        : QUndoCommand(text), crossword_(crossword), before_(std::move(before)), after_(crossword.Text()) {}
    void undo() override { crossword_.ShowText(before_); }
    void redo() override { crossword_.ShowText(after_); }

private:
    Crossword& crossword_;
    const CrosswordText before_;
    const CrosswordText after_;
};

Crossword::Crossword(verdan::ProgramState& state, QObject* parent)
    : QObject(parent), state_(state), history_(new QUndoStack(this)) {}

Crossword::~Crossword() = default;

std::string Crossword::Title() const {
    return properties_.title.empty() ? verdan::CrosswordTitle(state_.TemplateFile) : properties_.title;
}

verdan::CrosswordProperties Crossword::Properties() const {
    verdan::CrosswordProperties shown = properties_;
    shown.title = Title();
    return shown;
}

void Crossword::SetProperties(verdan::CrosswordProperties properties) {
    if (properties == properties_) return;
    properties_ = std::move(properties);
    if (ProjectImported()) SetProjectUnsaved(true);
}

int Crossword::NumberAt(int x, int y) const {
    if (!grid().InTemplate(x, y)) return 0;
    return verdan::NumberFirstCells(grid())[x][y];
}

std::optional<verdan::GridCell> Crossword::CellOfNumber(int number) const {
    const auto numbers = verdan::NumberFirstCells(grid());
    for (int y = 1; y <= grid().GridHeight; ++y)
        for (int x = 1; x <= grid().GridWidth; ++x)
            if (numbers[x][y] != 0 && numbers[x][y] == number) return verdan::GridCell{x, y};
    return std::nullopt;
}

void Crossword::SetClueLines(std::vector<std::string> lines) {
    history_->clear();  // its steps name lines of the old list
    lines_ = std::move(lines);
    emit ClueLinesReplaced();
}

void Crossword::LoadDefaultClueLines() {
    SetClueLines({});  // a file that cannot be read leaves no list of the old crossword
    SetClueLines(verdan::ReadDefLines(state_.DataFile("Def.txt")));
}

void Crossword::SetClueLine(int index, std::string line) {
    if (index < 0 || index >= static_cast<int>(lines_.size()) || lines_[index] == line) return;
    lines_[index] = std::move(line);
    emit ClueLineChanged(index);
}

void Crossword::SetLetter(int x, int y, char letter) {
    char& cell = grid().GridChars[x][y];
    if (cell == letter) return;
    cell = letter;
    emit LetterChanged(x, y);
}

void Crossword::WriteRecordLetters(int x, int y, verdan::RecordDirection direction, const std::string& answer) {
    for (const auto& c : verdan::WriteRecordLetters(grid(), x, y, direction, answer)) emit LetterChanged(c.x, c.y);
}

void Crossword::EmptyRecord(int x, int y, verdan::RecordDirection direction, int length) {
    auto lines = lines_;
    const auto emptied = verdan::EmptyRecord(grid(), lines, state_.HorizClueCount, x, y, direction, length);
    for (const auto& c : emptied.cells) emit LetterChanged(c.x, c.y);
    if (emptied.clueLine != 0) SetClueLine(emptied.clueLine, lines[emptied.clueLine]);
}

CrosswordText Crossword::Text() const {
    CrosswordText text;
    for (int x = 0; x <= verdan::kMaxGrid; ++x)
        for (int y = 0; y <= verdan::kMaxGrid; ++y) text.chars[x][y] = grid().GridChars[x][y];
    text.lines = lines_;
    return text;
}

void Crossword::ShowText(const CrosswordText& text) {
    for (int x = 0; x <= verdan::kMaxGrid; ++x)
        for (int y = 0; y <= verdan::kMaxGrid; ++y) SetLetter(x, y, text.chars[x][y]);
    for (size_t i = 0; i < lines_.size() && i < text.lines.size(); ++i) SetClueLine(static_cast<int>(i), text.lines[i]);
}

void Crossword::RecordStep(const QString& what, CrosswordText before) {
    if (before != Text()) history_->push(new RecordChange(what, *this, std::move(before)));
    MarkChanged();
}

bool Crossword::StepThroughHistory(bool back) {
    if (!(back ? history_->canUndo() : history_->canRedo())) return false;
    back ? history_->undo() : history_->redo();
    MarkChanged();
    return true;
}

void Crossword::SetUnsaved(bool& state, bool on) {
    if (state == on) return;
    state = on;
    emit UnsavedChanged();
}

void Crossword::SetPicturesUnsaved(bool on) { SetUnsaved(picturesUnsaved_, on); }
void Crossword::SetGameUnsaved(bool on) { SetUnsaved(gameUnsaved_, on); }
void Crossword::SetProjectUnsaved(bool on) { SetUnsaved(projectUnsaved_, on); }

void Crossword::MarkChanged() {
    SetPicturesUnsaved(true);
    if (ProjectImported()) SetProjectUnsaved(true);
}
