#pragma once
// The crossword on screen as one document: the loaded template with its
// letters, numbers and slots, the clue lines, the history of the record
// editor's changes and the work not yet saved (the pictures, an imported
// project, a game's moves). Windows and commands read and change the
// crossword here; the main window's grid, clue memo and commands follow its
// signals, so what is unsaved is known without asking any widget.
//
// The template, its letters and slots stay in the program-wide state, where
// the readers and the fill of core/ work on them; the document is the one
// way the windows reach them.
#include <QObject>
#include <QString>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/CrosswordProperties.h"
#include "core/ProgramState.h"
#include "core/RecordMasks.h"

class QUndoStack;

// What a record change alters: the grid's characters and the clue lines.
struct CrosswordText {
    std::array<std::array<char, verdan::kMaxGrid + 1>, verdan::kMaxGrid + 1> chars{};
    std::vector<std::string> lines;
    bool operator==(const CrosswordText&) const = default;
};

class Crossword : public QObject {
    Q_OBJECT
public:
    explicit Crossword(verdan::ProgramState& state, QObject* parent = nullptr);
    ~Crossword() override;

    // The program-wide state the template lives in (folders, section, files).
    verdan::ProgramState& state() { return state_; }
    const verdan::ProgramState& state() const { return state_; }
    verdan::Grid& grid() { return state_.grid; }
    const verdan::Grid& grid() const { return state_.grid; }
    const verdan::SlotList& slotList() const { return state_.slotList; }
    const std::filesystem::path& templateFile() const { return state_.TemplateFile; }
    // The title of the printed and exported crossword: the one given in
    // "Свойства кроссворда", else the template's name.
    std::string Title() const;
    // Title, author and copyright as the pages and files show them.
    verdan::CrosswordProperties Properties() const;
    // As given: the title empty when none was.
    const verdan::CrosswordProperties& GivenProperties() const { return properties_; }
    // Those of a crossword loaded (a template's are empty, a project's and an
    // ipuz file's their own), so nothing counts as changed.
    void LoadProperties(verdan::CrosswordProperties properties) { properties_ = std::move(properties); }
    // Those the user gives: an imported project then has changes to rewrite.
    void SetProperties(verdan::CrosswordProperties properties);
    bool InGame() const { return !state_.GameFile.empty(); }
    bool ProjectImported() const { return !state_.ProjectFile.empty(); }

    // The number on the first cell at (x, y), 0 on any other cell; and the
    // cell that shows `number`.
    int NumberAt(int x, int y) const;
    std::optional<verdan::GridCell> CellOfNumber(int number) const;

    // The clue lines as cp1251 text, one per line of the list.
    const std::vector<std::string>& ClueLines() const { return lines_; }
    // A new clue list (a load, a fill, an import, a game): the history starts anew.
    void SetClueLines(std::vector<std::string> lines);
    // The lines of AppDir + "Def.txt"; throws UserError when it cannot be read.
    void LoadDefaultClueLines();
    void SetClueLine(int index, std::string line);

    // One character of the grid, shown at once.
    void SetLetter(int x, int y, char letter);
    // The record editor's edits: the answer's letters from (x, y), or the
    // record emptied (its cells and its clue line).
    void WriteRecordLetters(int x, int y, verdan::RecordDirection direction, const std::string& answer);
    void EmptyRecord(int x, int y, verdan::RecordDirection direction, int length);

    // The history of the record editor's changes. A change made since
    // `before` becomes one step named `what` (none when nothing differs);
    // either way the crossword counts as changed.
    CrosswordText Text() const;
    void RecordStep(const QString& what, CrosswordText before);
    // One step back or forth; false when there is none. It changes the
    // crossword as the editor did, so it counts as a change too.
    bool StepThroughHistory(bool back);
    QUndoStack* history() const { return history_; }

    // The work not yet saved. A change of the letters or clue lines by the
    // user leaves the pictures unsaved, and an imported project with them.
    bool PicturesUnsaved() const { return picturesUnsaved_; }
    bool GameUnsaved() const { return gameUnsaved_; }
    bool ProjectUnsaved() const { return projectUnsaved_; }
    void SetPicturesUnsaved(bool on);
    void SetGameUnsaved(bool on);
    void SetProjectUnsaved(bool on);
    void MarkChanged();

signals:
    void LetterChanged(int x, int y);
    void ClueLinesReplaced();
    void ClueLineChanged(int index);
    void UnsavedChanged();

private:
    friend class RecordChange;
    // Puts back a text of the history: only what differs is written.
    void ShowText(const CrosswordText& text);
    void SetUnsaved(bool& state, bool on);

    verdan::ProgramState& state_;
    std::vector<std::string> lines_;
    verdan::CrosswordProperties properties_;
    QUndoStack* history_;
    bool picturesUnsaved_ = false;
    bool gameUnsaved_ = false;
    bool projectUnsaved_ = false;
};
