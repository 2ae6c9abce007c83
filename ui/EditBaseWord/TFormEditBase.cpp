#include "ui/EditBaseWord/TFormEditBase.h"

TFormEditBase::TFormEditBase(verdan::ProgramState& state, Windows& windows) : state_(state), windows_(windows) {
    setObjectName("FormEditBase");
    setWindowTitle(QStringLiteral("Редактор разделов"));
}
