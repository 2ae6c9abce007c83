// The crossword document alone, without windows: what its changes mark as
// unsaved, what its history puts back, and what it tells its followers.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoStack>

#include "core/Cp1251.h"
#include "tests/support/FillInputs.h"
#include "ui/Verdan/Crossword.h"

namespace verdan::test {
namespace {

constexpr int kTwoDown = 6;  // the clue line of 2 down

// (1, 1) = 1 starts КОТ across and КИТ down; (3, 1) = 2 starts ТОН down.
// The clue lines as a fill leaves them: each block under its head, one line a record.
class CrosswordDocument : public ::testing::Test {
protected:
    CrosswordDocument() : state(Loaded({{2333, 1, 23}, {1, 0, 1}, {1, 0, 1}})), crossword(state) {
        for (int i = 0; i < 3; ++i) {
            state.grid.GridChars[1 + i][1] = Cp("КОТ")[i];
            state.grid.GridChars[1][1 + i] = Cp("КИТ")[i];
            state.grid.GridChars[3][1 + i] = Cp("ТОН")[i];
        }
        state.HorizClueCount = 1;
        crossword.SetClueLines(
            {Cp("ПО ГОРИЗОНТАЛИ:"), Cp("1. *Кошка*"), "", "", Cp("ПО ВЕРТИКАЛИ:"), Cp("1. *Зверь*"), Cp("2. *Звук*")});
    }
    // The record editor's change of 2 down: a new answer and question, one step.
    void ChangeTwoDown() {
        CrosswordText before = crossword.Text();
        crossword.WriteRecordLetters(3, 1, RecordDirection::Vertical, Cp("ТИР"));
        crossword.SetClueLine(kTwoDown, Cp("2. *Стрельбище*"));
        crossword.RecordStep("изменение записи 2 по вертикали", std::move(before));
    }

    ProgramState state;
    Crossword crossword;
};

TEST_F(CrosswordDocument, ARecordChangeMarksThePicturesAndOnlyAnImportedProjectUnsaved) {
    const struct {
        const char* what;
        std::filesystem::path projectFile;
        bool projectUnsaved;
    } cases[] = {{"a filled template", {}, false}, {"an imported project", "/p/Main.cpr", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        state.ProjectFile = c.projectFile;
        crossword.SetPicturesUnsaved(false);
        crossword.SetProjectUnsaved(false);
        QSignalSpy unsaved(&crossword, &Crossword::UnsavedChanged);
        ChangeTwoDown();
        EXPECT_TRUE(crossword.PicturesUnsaved());
        EXPECT_EQ(crossword.ProjectUnsaved(), c.projectUnsaved);
        EXPECT_FALSE(crossword.GameUnsaved());
        EXPECT_EQ(unsaved.count(), c.projectUnsaved ? 2 : 1);
    }
}

TEST_F(CrosswordDocument, UndoPutsBackLettersAndLinesAndRedoTheChange) {
    const CrosswordText start = crossword.Text();
    ChangeTwoDown();
    const CrosswordText changed = crossword.Text();
    EXPECT_EQ(state.grid.GridChars[3][3], Cp("Р")[0]);
    EXPECT_EQ(crossword.ClueLines()[kTwoDown], Cp("2. *Стрельбище*"));
    EXPECT_EQ(state.grid.GridChars[3][1], Cp("Т")[0]);  // the crossing letter stays

    crossword.SetPicturesUnsaved(false);  // the changed crossword saved as pictures
    QSignalSpy letters(&crossword, &Crossword::LetterChanged);
    QSignalSpy lines(&crossword, &Crossword::ClueLineChanged);
    ASSERT_TRUE(crossword.StepThroughHistory(true));
    EXPECT_TRUE(crossword.Text() == start);
    EXPECT_TRUE(crossword.PicturesUnsaved());  // the pictures show the change, not what is back
    // Only what differs is told: the two letters of ТИР over ТОН and the one line.
    ASSERT_EQ(letters.count(), 2);
    EXPECT_EQ(letters[0], (QList<QVariant>{3, 2}));
    EXPECT_EQ(letters[1], (QList<QVariant>{3, 3}));
    ASSERT_EQ(lines.count(), 1);
    EXPECT_EQ(lines[0][0].toInt(), kTwoDown);

    ASSERT_TRUE(crossword.StepThroughHistory(false));
    EXPECT_TRUE(crossword.Text() == changed);
    EXPECT_FALSE(crossword.StepThroughHistory(false));  // nothing more to redo
}

TEST_F(CrosswordDocument, ANewClueListStartsANewHistoryAndAnEmptiedRecordIsOneStep) {
    crossword.EmptyRecord(3, 1, RecordDirection::Vertical, 3);
    EXPECT_EQ(state.grid.GridChars[3][1], Cp("Т")[0]);  // held by 1 across
    EXPECT_EQ(state.grid.GridChars[3][2], kEmptyCell);
    EXPECT_EQ(crossword.ClueLines()[kTwoDown], Cp("2. *???*"));

    ChangeTwoDown();
    EXPECT_TRUE(crossword.history()->canUndo());
    QSignalSpy replaced(&crossword, &Crossword::ClueLinesReplaced);
    crossword.SetClueLines({Cp("По горизонтали:")});
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_FALSE(crossword.history()->canUndo());
    EXPECT_FALSE(crossword.StepThroughHistory(true));
}

TEST_F(CrosswordDocument, NumbersAreThoseOfTheFirstCellsInScanOrder) {
    EXPECT_EQ(crossword.NumberAt(1, 1), 1);
    EXPECT_EQ(crossword.NumberAt(3, 1), 2);
    EXPECT_EQ(crossword.NumberAt(2, 1), 0);
    EXPECT_EQ(crossword.NumberAt(0, 0), 0);
    EXPECT_EQ(crossword.NumberAt(41, 41), 0);
    EXPECT_EQ(crossword.CellOfNumber(2), (GridCell{3, 1}));
    EXPECT_FALSE(crossword.CellOfNumber(0));
    EXPECT_FALSE(crossword.CellOfNumber(3));
}

}  // namespace
}  // namespace verdan::test
