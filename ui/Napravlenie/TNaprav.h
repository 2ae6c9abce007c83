#pragma once
// The direction dialog: which of the two slots that start in one cell is
// meant. Its answer is left in ProgramState::DirectionChoice when it closes,
// by a button or by its close box: the direction of the focused button.
// Esc cancels: nothing is answered and DirectionChoice keeps its value.
// Enter presses the focused button.
#include <QDialog>
#include <optional>

#include "core/ProgramState.h"
#include "ui/Verdan/Windows.h"

class QLabel;
class QPushButton;

class TNaprav : public QDialog {
    Q_OBJECT
public:
    TNaprav(verdan::ProgramState& state, Windows& windows);

    // Shows the dialog modally and returns DirectionChoice afterwards;
    // nullopt when it was cancelled with Esc.
    std::optional<char> AskDirection();

    QLabel* Image1;
    QLabel* Label1;
    QPushButton* Hor;
    QPushButton* Ver;

    void done(int result) override;  // FormClose: every way of closing ends here

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnClick(QPushButton* pressed);

    verdan::ProgramState& state_;
    Windows& windows_;
    QPushButton* focusedAtClose_ = nullptr;
    bool cancelled_ = false;
};
