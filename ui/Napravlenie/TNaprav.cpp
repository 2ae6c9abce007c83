#include "ui/Napravlenie/TNaprav.h"

TNaprav::TNaprav(verdan::ProgramState& state, Windows& windows) : state_(state), windows_(windows) {
    setObjectName("Naprav");
    setWindowTitle(QStringLiteral("Направление"));
}
