#pragma once
#include <QDialog>

#include "core/ProgramState.h"
#include "ui/Verdan/Windows.h"

class TNaprav : public QDialog {
    Q_OBJECT
public:
    TNaprav(verdan::ProgramState& state, Windows& windows);

private:
    verdan::ProgramState& state_;
    Windows& windows_;
};
