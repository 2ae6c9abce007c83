#include "ui/Editing/TEditForm.h"

TEditForm::TEditForm(verdan::ProgramState& state, Windows& windows) : state_(state), windows_(windows) {
    setObjectName("EditForm");
    setWindowTitle(QStringLiteral("Редактор записей"));
}
