#include "ui/Build/TBuilder.h"

TBuilder::TBuilder(verdan::ProgramState& state, Windows& windows) : state_(state), windows_(windows) {
    setObjectName("Builder");
    setWindowTitle(QStringLiteral("Редактор шаблонов"));
}
