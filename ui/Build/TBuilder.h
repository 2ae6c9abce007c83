#pragma once
#include <QDialog>

#include "core/ProgramState.h"
#include "ui/Verdan/Windows.h"

class TBuilder : public QDialog {
    Q_OBJECT
public:
    TBuilder(verdan::ProgramState& state, Windows& windows);

private:
    verdan::ProgramState& state_;
    Windows& windows_;
};
