#pragma once
// The grid display in the main window's scroll box: one white panel per
// letter cell, a number button on every first cell, and the curtain that
// hides the grid while it is built.
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <functional>

#include "core/Grid.h"

class QScrollArea;

namespace verdan {
struct ProgramState;
}

class GridDisplay {
public:
    GridDisplay(verdan::ProgramState& state, QScrollArea* scrollBox);
    ~GridDisplay();
    GridDisplay(const GridDisplay&) = delete;
    GridDisplay& operator=(const GridDisplay&) = delete;

    // Duration of each curtain animation; 0 turns the animation off (tests, benchmarks).
    static void SetCurtainMs(int ms);

    void CoverGrid();
    void BuildGridDisplay();
    void RevealGrid();
    void ShowLetters();
    // The display part of ClearGrid: number buttons first, then the panels
    // (with the game's input cells on them).
    void ClearDisplay();
    // Removes the curtain after a load that failed.
    void RemoveCurtain();

    // Called with the clicked number button (the record editor opens on it).
    std::function<void(QToolButton*)> onNumberButtonClick;

    QLabel* CellPanels[verdan::kMaxGrid + 1][verdan::kMaxGrid + 1] = {};
    QToolButton* NumberButtons[verdan::kMaxGrid + 1][verdan::kMaxGrid + 1] = {};
    // The game's input cells, children of their cell panels.
    QLineEdit* GameCells[verdan::kMaxGrid + 1][verdan::kMaxGrid + 1] = {};
    QWidget* CurtainPanel = nullptr;

    // The widget the panels stand on (inside the scroll box).
    QWidget* canvas() const { return canvas_; }

    static QString PanelName(int x, int y);
    static QString NumberButtonName(int x, int y);
    static constexpr int kCell = 25;
    static QPoint CellOrigin(int x, int y) { return {kCell * x + 10, kCell * y + 10}; }

private:
    QLabel* MakeCellPanel(int x, int y);
    QToolButton* MakeNumberButton(int x, int y, int number, QLabel* panel);
    void AnimateCurtain(bool down);
    void FitCurtain(int height);

    verdan::ProgramState& state_;
    QScrollArea* scrollBox_;
    QWidget* canvas_;
};
