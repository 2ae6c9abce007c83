// The game's commands of the main window: loading a project to play,
// testing the letters and saving the result.
#include <QTimer>

#include "core/Game.h"
#include "core/Project.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/Game.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Messages.h"

namespace {

const DiscardQuestions kGameLoadQuestions = {
    "Шаблон не был сохранен в битовые образы.\r         Подтверждаете загрузку игры?",
    "  Текущая игра не была сохранена.\rПодтверждаете загрузку новой игры?",
    "Импортированный файл не был сохранен.\r      Подтверждаете загрузку игры?"};
}  // namespace

void TForm1::miLoadGameClick() {
    const auto chosen = ChooseProject(kGameLoadQuestions);
    if (!chosen) return;
    const verdan::LoadedProject& project = *chosen;

    platform::BusyScope busy;
    display->CoverGrid();
    ClearGrid();
    state.GameFile = project.ProjectFile;
    crossword.LoadProperties({});
    state.ExportMakesProject = false;
    state.GameTemplateFile = project.TemplateFile;
    state.grid = project.grid;
    state.DeferReveal = true;
    display->BuildGridDisplay();
    state.DeferReveal = false;
    if (verdan::HasUnfilledCells(project.cells, state.grid) &&
        !platform::AskConfirmation("  Обнаружены незаполненые ячейки!\rПродолжить формирование структуры?")) {
        AbandonGameLoad();
        return;
    }
    verdan::PlaceGameSolutions(project.cells, state.grid);
    game->CreateGameCells(project);
    crossword.SetClueLines(project.clues);
    display->RevealGrid();
    state.TypingDirection = ' ';
    mode.GameLoaded();
}

// The No to the unfilled-cells question: an empty grid with the default
// clue list and no game. The commands that work on a crossword go off, as at
// start, since there is none left to work on.
void TForm1::AbandonGameLoad() {
    ShowNoCrossword();
    display->RevealGrid();
    crossword.LoadDefaultClueLines();
}

void TForm1::miTestGameClick() {
    if (!platform::IsBusy()) game->TestGame();
}

void TForm1::miSaveResultClick() {
    if (platform::IsBusy()) return;  // a game load has not built all its cells yet
    game->SaveResult();
    ShowWritten(QStringLiteral("Результат игры записан в файл"), state.GameFile);
}
