// The main window's "Отменить" and "Повторить" over the crossword's history
// of record changes.
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/UndoActions.h"

void TForm1::CreateRecordHistory() {
    const auto actions = platform::CreateUndoActions(crossword.history(), this, QStringLiteral("&Отменить"),
                                                     QStringLiteral("&Повторить"));
    miUndo = actions.undo;
    miRedo = actions.redo;
    platform::OnTriggered(miUndo, this, [this] { StepThroughHistory(true); });
    platform::OnTriggered(miRedo, this, [this] { StepThroughHistory(false); });
}

void TForm1::StepThroughHistory(bool back) {
    if (!platform::IsBusy()) crossword.StepThroughHistory(back);
}
