#include <QAction>
#include <QImage>
#include <QTest>

#include "core/TextFile.h"
#include "render/Pictures.h"
#include "tests/support/UiFixture.h"
#include "tests/support/UserInput.h"
#include "ui/Verdan/TForm1.h"

namespace verdan::test {
namespace {

using platform::Script;

class PictureCommands : public ProgramTest {
protected:
    // Mini.shab filled by hand: КОТ across, КО down.
    void OpenFilled(Script& script) {
        Start();
        Open(dir / "Templates/Mini.shab", script);
        auto& g = state().grid;
        const std::string across = Cp("КОТ");
        for (int x = 1; x <= 3; ++x) g.GridChars[x][1] = across[x - 1];
        g.GridChars[1][2] = Cp("О")[0];
        form().display->ShowLetters();
        auto lines = form().crossword.ClueLines();
        lines.insert(lines.begin() + 1, Cp("1. *Домашний зверь*"));
        lines.push_back(Cp("1. *Нуль*"));
        form().crossword.SetClueLines(lines);
        state().HorizClueCount = 1;
        state().Filled = true;
        form().mode.FillEnded(false);
    }

    bool Written(const std::filesystem::path& folder) const {
        for (const char* name : {kFreePictureName, kFillPictureName, kClueFileName})
            if (!std::filesystem::exists(folder / name)) return false;
        return true;
    }
    static bool SamePictures(const std::filesystem::path& folder) {
        return QImage(platform::FromPath(folder / kFreePictureName)) ==
               QImage(platform::FromPath(folder / kFillPictureName));
    }
};

TEST_F(PictureCommands, SaveAsksForAFolderOnceAndThenWritesSilently) {
    Script script;
    OpenFilled(script);
    auto& f = form();
    script.File(platform::FromPath(dir / "out"));
    f.Save->trigger();
    EXPECT_TRUE(Written(dir / "out"));
    EXPECT_EQ(state().SaveDir, dir / "out" / "");
    EXPECT_FALSE(f.Save->isEnabled());
    EXPECT_FALSE(f.TBSave->isEnabled());
    EXPECT_TRUE(f.SaveAs->isEnabled());
    EXPECT_EQ(QImage(platform::FromPath(dir / "out" / kFillPictureName)).size(), QSize(150, 120));
    EXPECT_EQ(ReadBytes(dir / "out" / kClueFileName), JoinLines(f.crossword.ClueLines(), true));

    // A record change; the second save needs no dialog (an unexpected one fails the test).
    const std::string before = ReadBytes(dir / "out" / kFillPictureName);
    state().grid.GridChars[3][1] = Cp("Ш")[0];
    f.crossword.MarkChanged();
    f.Save->trigger();
    EXPECT_NE(ReadBytes(dir / "out" / kFillPictureName), before);
    EXPECT_FALSE(f.Save->isEnabled());
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_TRUE(script.AllConsumed());
}

TEST_F(PictureCommands, CancellingTheDialogWritesNothing) {
    Script script;
    OpenFilled(script);
    auto& f = form();
    script.Cancel();
    f.Save->trigger();
    EXPECT_TRUE(state().SaveDir.empty());
    EXPECT_TRUE(f.Save->isEnabled());

    script.File(platform::FromPath(dir / "first"));
    f.Save->trigger();
    f.crossword.MarkChanged();
    script.Cancel();
    f.SaveAs->trigger();
    EXPECT_EQ(state().SaveDir, dir / "first" / "");
    EXPECT_TRUE(f.Save->isEnabled());
    EXPECT_TRUE(script.AllConsumed());
}

TEST_F(PictureCommands, SaveAsAlwaysAsksAndReplacesTheFolder) {
    Script script;
    OpenFilled(script);
    auto& f = form();
    script.File(platform::FromPath(dir / "first"));
    f.Save->trigger();
    std::filesystem::create_directory(dir / "second");  // an existing folder is simply used
    script.File(platform::FromPath(dir / "second"));
    f.SaveAs->trigger();
    EXPECT_TRUE(Written(dir / "second"));
    EXPECT_EQ(state().SaveDir, dir / "second" / "");
    EXPECT_TRUE(script.AllConsumed());
}

TEST_F(PictureCommands, AfterClearingThePicturesHaveNoLetters) {
    Script script;
    OpenFilled(script);
    auto& f = form();
    script.Answer(true);  // "Все поля будут очищены. Подтверждаете?"
    f.New->trigger();
    ASSERT_TRUE(f.SaveAs->isEnabled());
    script.File(platform::FromPath(dir / "out"));
    f.SaveAs->trigger();
    ASSERT_TRUE(Written(dir / "out"));
    EXPECT_TRUE(SamePictures(dir / "out"));
}

TEST_F(PictureCommands, AMissingCellPictureIsNamedAndTheNextSaveTriesTheSameFolder) {
    Script script;
    OpenFilled(script);
    auto& f = form();
    const auto cell = dir / kBigCellPicture;
    std::filesystem::rename(cell, dir / "aside.bmp");
    script.File(platform::FromPath(dir / "out"));
    f.Save->trigger();
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(script.Texts()[0].contains(platform::FromPath(cell))) << script.Texts()[0].toStdString();
    EXPECT_TRUE(std::filesystem::is_empty(dir / "out"));
    EXPECT_TRUE(f.Save->isEnabled());
    EXPECT_EQ(state().SaveDir, dir / "out" / "");

    std::filesystem::rename(dir / "aside.bmp", cell);
    f.Save->trigger();
    EXPECT_TRUE(Written(dir / "out"));
    EXPECT_FALSE(f.Save->isEnabled());
}

TEST_F(PictureCommands, AFolderThatCannotBeCreatedIsReportedAndNothingIsWritten) {
    Script script;
    OpenFilled(script);
    auto& f = form();
    script.File(platform::FromPath(dir / "no/such/folder"));
    f.Save->trigger();
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_TRUE(script.Texts()[0].contains(kFreePictureName)) << script.Texts()[0].toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
    EXPECT_TRUE(f.Save->isEnabled());
}

// The next Ctrl+S after a failed "Сохранить как ..." asks where, starting
// at the folder that failed, instead of failing there again.
TEST_F(PictureCommands, AfterAFailedSaveTheNextSaveAsksStartingWhereItFailed) {
    Script script;
    OpenFilled(script);
    auto& f = form();
    dir.Write("locked", "a file, where a folder was expected");
    script.File(platform::FromPath(dir / "locked" / "pictures"));
    f.SaveAs->trigger();
    ASSERT_EQ(script.Messages().size(), 1u);
    const size_t dialogs = script.FileDialogs().size();
    ShowActive(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    script.File(platform::FromPath(dir / "out"));
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(script.FileDialogs().size(), dialogs + 1);
    EXPECT_EQ(script.FileDialogs().back().folder, platform::FromPath(dir / "locked"));
    EXPECT_EQ(script.FileDialogs().back().fileName, "pictures");
    EXPECT_TRUE(Written(dir / "out"));
    EXPECT_FALSE(f.Save->isEnabled());
    EXPECT_EQ(script.Messages().size(), 1u);
    // Saved: the next change is saved there without a question.
    f.crossword.SetPicturesUnsaved(true);
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(script.FileDialogs().size(), dialogs + 1);
    EXPECT_FALSE(f.Save->isEnabled());
}

}  // namespace
}  // namespace verdan::test
