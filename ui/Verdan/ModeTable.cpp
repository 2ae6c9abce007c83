/*
 * Switches the main window's commands as the program moves between no crossword, a loaded
 * template, a fill, an imported project and a loaded game. An event method touches only the
 * actions it names, so the rest keep what earlier events gave them. The saving commands are driven
 * indirectly: events set unsaved flags in the crossword, and ShowUnsaved copies those flags to the
 * actions.
 */
#include "ui/Verdan/ModeTable.h"

#include <QAction>
#include <initializer_list>

#include "ui/Verdan/Crossword.h"
#include "ui/platform/Messages.h"

namespace {
void Set(std::initializer_list<QAction*> actions, bool on) {
    for (QAction* a : actions) a->setEnabled(on);
}
}  // namespace

void ModeTable::SetSaveAs(bool on) {
    Set({a_.SaveAs, a_.miExportPdf, a_.miExportSvg, a_.miPrint, a_.miExportIpuz, a_.miExportHtml, a_.miProperties}, on);
}

void ModeTable::ShowUnsaved() {
    a_.Save->setEnabled(crossword_.PicturesUnsaved());
    a_.miSaveResult->setEnabled(crossword_.GameUnsaved());
    a_.miReWrite->setEnabled(crossword_.ProjectUnsaved());
}

// A new QAction starts out enabled, so the commands that need a crossword are turned off
// explicitly. ShowUnsaved comes last because it reads the flags cleared just before.
void ModeTable::Start() {
    SetSaveAs(false);
    Set({a_.New, a_.miExport, a_.EditRecord, a_.Build, a_.BuildComplete, a_.Refill, a_.miTestGame}, false);
    crossword_.SetPicturesUnsaved(false);
    crossword_.SetGameUnsaved(false);
    crossword_.SetProjectUnsaved(false);
    ShowUnsaved();
}

void ModeTable::TemplateLoaded() {
    Set({a_.Build, a_.BuildComplete, a_.Refill}, true);
    SetSaveAs(false);
    Set({a_.miTestGame, a_.EditRecord}, false);
    crossword_.SetPicturesUnsaved(false);
    crossword_.SetGameUnsaved(false);
    crossword_.SetProjectUnsaved(false);
}

void ModeTable::FillStarted() { Set({a_.Build, a_.BuildComplete, a_.Refill}, false); }

// Build and BuildComplete stay off after a fill until TemplateLoaded or GridCleared turns them on.
// When projectImported is false, the project flag keeps its value.
void ModeTable::FillEnded(bool projectImported) {
    SetSaveAs(true);
    Set({a_.New, a_.EditRecord, a_.miExport, a_.Refill}, true);
    crossword_.SetPicturesUnsaved(true);
    if (projectImported) crossword_.SetProjectUnsaved(true);
}

void ModeTable::GridCleared(bool projectImported) {
    Set({a_.Build, a_.BuildComplete, a_.Refill}, true);
    Set({a_.miExport, a_.New, a_.EditRecord, a_.miTestGame}, false);
    crossword_.SetPicturesUnsaved(false);
    crossword_.SetGameUnsaved(false);
    crossword_.SetProjectUnsaved(projectImported);
}

void ModeTable::PicturesSaved() { crossword_.SetPicturesUnsaved(false); }

void ModeTable::ProjectRewritten() { crossword_.SetProjectUnsaved(false); }

void ModeTable::ProjectImported() {
    SetSaveAs(true);
    Set({a_.New, a_.EditRecord, a_.miExport, a_.Refill}, true);
    Set({a_.Build, a_.BuildComplete, a_.miTestGame}, false);
    crossword_.SetPicturesUnsaved(true);
    crossword_.SetGameUnsaved(false);
    crossword_.SetProjectUnsaved(false);
}

void ModeTable::GameLoaded() {
    Set({a_.miTestGame}, true);
    // The record editor would show and change the solution under the player's cells.
    SetSaveAs(false);
    Set({a_.New, a_.Build, a_.BuildComplete, a_.Refill, a_.miExport, a_.EditRecord}, false);
    crossword_.SetPicturesUnsaved(false);
    crossword_.SetGameUnsaved(false);
    crossword_.SetProjectUnsaved(false);
}

void ModeTable::FileDropped() { Set({a_.miTestGame}, false); }

// Stops at the first No and changes no flag, so unsaved work stays marked. With pictures and
// project unsaved but no unsaved game, a Yes to the pictures leads straight to the project
// question.
bool ConfirmDiscard(const Crossword& crossword, const DiscardQuestions& questions) {
    if (crossword.PicturesUnsaved() && !platform::AskWarning(questions.pictures)) return false;
    if (crossword.GameUnsaved() && !platform::AskWarning(questions.game)) return false;
    if (crossword.ProjectUnsaved() && !platform::AskWarning(questions.project)) return false;
    return true;
}
