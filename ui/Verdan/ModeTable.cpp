#include "ui/Verdan/ModeTable.h"

#include <QAction>
#include <initializer_list>

#include "ui/platform/Messages.h"

namespace {
void Set(std::initializer_list<QAction*> actions, bool on) {
    for (QAction* a : actions) a->setEnabled(on);
}
}  // namespace

void ModeTable::SetSaveAs(bool on) { Set({a_.SaveAs, a_.miExportPdf, a_.miExportSvg, a_.miPrint, a_.miExportIpuz}, on); }

void ModeTable::Start() {
    SetSaveAs(false);
    Set({a_.New, a_.Save, a_.miExport, a_.miReWrite, a_.EditRecord, a_.Build, a_.BuildComplete, a_.miTestGame,
         a_.miSaveResult},
        false);
}

void ModeTable::TemplateLoaded() {
    Set({a_.Build, a_.BuildComplete}, true);
    SetSaveAs(false);
    Set({a_.Save, a_.miTestGame, a_.miSaveResult, a_.miReWrite, a_.EditRecord}, false);
}

void ModeTable::FillStarted() { Set({a_.Build, a_.BuildComplete}, false); }

void ModeTable::FillEnded(bool projectImported) {
    SetSaveAs(true);
    Set({a_.Save, a_.New, a_.EditRecord, a_.miExport}, true);
    if (projectImported) Set({a_.miReWrite}, true);
}

void ModeTable::GridCleared(bool projectImported) {
    Set({a_.Build, a_.BuildComplete}, true);
    Set({a_.miExport, a_.New, a_.Save, a_.EditRecord, a_.miTestGame, a_.miSaveResult}, false);
    Set({a_.miReWrite}, projectImported);
}

void ModeTable::PicturesSaved() { Set({a_.Save}, false); }

void ModeTable::RecordChanged(bool projectImported) {
    Set({a_.Save}, true);
    if (projectImported) Set({a_.miReWrite}, true);
}

void ModeTable::ProjectRewritten() { Set({a_.miReWrite}, false); }

void ModeTable::ProjectImported() {
    SetSaveAs(true);
    Set({a_.New, a_.Save, a_.EditRecord, a_.miExport}, true);
    Set({a_.Build, a_.BuildComplete, a_.miReWrite, a_.miTestGame, a_.miSaveResult}, false);
}

void ModeTable::GameLoaded() {
    Set({a_.miTestGame}, true);
    // The record editor would show and change the solution under the player's cells.
    SetSaveAs(false);
    Set({a_.New, a_.Save, a_.Build, a_.BuildComplete, a_.miExport, a_.miReWrite, a_.EditRecord, a_.miSaveResult}, false);
}

void ModeTable::GameTyped() { Set({a_.miSaveResult}, true); }

void ModeTable::ResultSaved() { Set({a_.miSaveResult}, false); }

void ModeTable::FileDropped() { Set({a_.miTestGame}, false); }

bool ModeTable::PicturesUnsaved() const { return a_.Save->isEnabled(); }
bool ModeTable::GameUnsaved() const { return a_.miSaveResult->isEnabled(); }
bool ModeTable::ProjectUnsaved() const { return a_.miReWrite->isEnabled(); }

bool ConfirmDiscard(const ModeTable& mode, const DiscardQuestions& questions) {
    if (mode.PicturesUnsaved() && !platform::AskWarning(questions.pictures)) return false;
    if (mode.GameUnsaved() && !platform::AskWarning(questions.game)) return false;
    if (mode.ProjectUnsaved() && !platform::AskWarning(questions.project)) return false;
    return true;
}
