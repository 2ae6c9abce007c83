#pragma once
// The main window's undo history over the record editor's changes (a word
// written with its question, a record emptied) within one crossword. Each
// step keeps the letters of the grid and the clue lines before and after
// the change; undo and redo put back exactly those, cell by cell and line
// by line. Replacing the whole clue list (a load, a fill, an import, a game)
// starts a new history, as the steps refer to its lines.
#include <QUndoCommand>
#include <array>
#include <string>
#include <vector>

#include "core/Grid.h"

class TForm1;

// What a record change alters: the grid's characters and the clue lines.
struct CrosswordText {
    std::array<std::array<char, verdan::kMaxGrid + 1>, verdan::kMaxGrid + 1> chars{};
    std::vector<std::string> lines;
    bool operator==(const CrosswordText&) const = default;
};

class RecordChange : public QUndoCommand {
public:
    // `before` is the text before the change; the form holds the text after it.
    RecordChange(const QString& text, TForm1& form, CrosswordText before);
    void undo() override;
    void redo() override;

private:
    TForm1& form_;
    const CrosswordText before_;
    const CrosswordText after_;
};
