#pragma once
// The grid display in the main window's scroll box: one white panel per
// letter cell, a number button on every first cell, and the curtain that
// hides the grid while it is built. It is shown at a scale of its own; the
// pictures saved are drawn from the grid apart from it and keep their size.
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
    static constexpr int kCell = 25;  // pixels a cell at the scale of 100

    // The scale in percent, kMinScale..kMaxScale.
    static constexpr int kMinScale = 25;
    static constexpr int kMaxScale = 300;
    int Scale() const { return scale_; }
    // Lays the panels, the numbers and the input cells out again at the
    // scale, kept within its limits.
    void SetScale(int percent);
    // The scale at which the whole grid fits into the scroll box.
    int FittingScale() const;
    // A game's input cell: its place in its panel and its font at the scale.
    void FitGameCell(QLineEdit* cell) const;

private:
    QLabel* MakeCellPanel(int x, int y);
    QToolButton* MakeNumberButton(int x, int y, int number, QLabel* panel);
    int Scaled(int pixels) const { return (pixels * scale_ + 50) / 100; }
    QFont ScaledFont(const QString& family, int points, bool bold) const;
    void FitPanel(QLabel* panel, int x, int y) const;
    void FitNumberButton(QToolButton* button, const QLabel* panel) const;
    void FitCanvas();
    void AnimateCurtain(bool down);
    void FitCurtain(int height);

    verdan::ProgramState& state_;
    QScrollArea* scrollBox_;
    QWidget* canvas_;
    int scale_ = 100;
};
