#pragma once
#include <QDialog>

#include "core/ProgramState.h"
#include "ui/Verdan/Windows.h"

class TEditForm : public QDialog {
    Q_OBJECT
public:
    TEditForm(verdan::ProgramState& state, Windows& windows);

private:
    verdan::ProgramState& state_;
    Windows& windows_;
};
