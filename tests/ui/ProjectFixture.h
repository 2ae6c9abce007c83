#pragma once
// A filled 4 × 4 crossword in the main window, for the project and game tests.
//
//   С Л О Н      1 = (1, 1) starts across and down, 2 = (3, 1) down,
//   О . К .      3 = (1, 3) across
//   Р Е К А
//   Т . О .
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "core/Project.h"
#include "core/TextFile.h"
#include "tests/support/UiFixture.h"

namespace verdan::test {

constexpr std::string_view kFourByFour = "4\r\n2434\t1\t34\t1\t\r\n1\t0\t1\t0\t\r\n24\t1\t4\t1\t\r\n1\t0\t1\t0\t";
inline const char* const kFourRows[] = {"СЛОН", "О0К0", "РЕКА", "Т0О0"};

class FilledCrossword : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        platform::Script quiet;
        Start();
        templateFile = dir.Write("Templates/four.shab", kFourByFour);
    }

    // Opens the template and fills it by hand, as a fill would leave it.
    void OpenFilled(platform::Script& script) {
        Open(templateFile, script);
        auto& g = state().grid;
        for (int y = 1; y <= 4; ++y) {
            const std::string row = Cp(kFourRows[y - 1]);
            for (int x = 1; x <= 4; ++x) g.GridChars[x][y] = row[x - 1];
        }
        form().display->ShowLetters();
        form().crossword.SetClueLines(Clues());
        state().HorizClueCount = 2;
        state().Filled = true;
        form().mode.FillEnded(!state().ProjectFile.empty());
    }

    static std::vector<std::string> Clues() {
        return {Cp("ПО ГОРИЗОНТАЛИ:"), Cp("1. *Животное*"), Cp("3. *Река*"), "", "",
                Cp("ПО ВЕРТИКАЛИ:"),   Cp("1. *Вид*"),      Cp("2. *Окно*")};
    }

    // Exports through the dialog into `folder`; returns the project file.
    std::filesystem::path ExportTo(const std::string& folder, platform::Script& script) {
        script.File(platform::FromPath(dir / folder));
        form().miExport->trigger();
        return dir / folder / kProjectFileName;
    }

    void LoadGame(const std::filesystem::path& project, platform::Script& script) {
        script.File(platform::FromPath(project));
        form().miLoadGame->trigger();
    }

    // Answers each of the questions No in turn: the command must stop there.
    static void ExpectQuestionsInOrder(QAction* command, const QStringList& questions) {
        for (int no = 0; no < questions.size(); ++no) {
            platform::Script answers;
            for (int i = 0; i < no; ++i) answers.Answer(true);
            answers.Answer(false);
            command->trigger();
            EXPECT_EQ(answers.Texts(), questions.mid(0, no + 1));
            EXPECT_TRUE(answers.AllConsumed());
        }
    }

    int PanelCount() { return form().ScrollBox->findChildren<QLabel*>(QRegularExpression("^Panel")).size(); }
    QLineEdit* Cell(int x, int y) { return form().display->GameCells[x][y]; }
    QString Caption(int x, int y) { return form().display->CellPanels[x][y]->text().trimmed(); }
    static QString Letter(const char* utf8) { return QString::fromUtf8(utf8); }

    std::string GridRow(int y) {
        std::string row;
        for (int x = 1; x <= 4; ++x) row += state().grid.GridChars[x][y];
        return row;
    }

    std::filesystem::path templateFile;
};

}  // namespace verdan::test
