#pragma once
#include <QDialog>

#include "core/ProgramState.h"
#include "ui/Verdan/Windows.h"

class TFileList_FORM : public QDialog {
    Q_OBJECT
public:
    TFileList_FORM(verdan::ProgramState& state, Windows& windows);

private:
    verdan::ProgramState& state_;
    Windows& windows_;
};
