#pragma once
#include <QDialog>

#include "core/ProgramState.h"
#include "ui/Verdan/Windows.h"

class TFormEditBase : public QDialog {
    Q_OBJECT
public:
    TFormEditBase(verdan::ProgramState& state, Windows& windows);

private:
    verdan::ProgramState& state_;
    Windows& windows_;
};
