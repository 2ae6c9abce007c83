/*
 * Shows the grid of the shared program state as widgets on one canvas in a scroll box: a panel for
 * each letter cell, with a number button or a game's input cell as its children. Positions are
 * worked out for a scale of 100 and passed through Scaled, so SetScale can refit the existing
 * widgets instead of building new ones. A change of grid runs from CoverGrid through ClearDisplay
 * and BuildGridDisplay to RevealGrid, with a curtain hiding the work. With DeferReveal set, the
 * caller adds to the panels first and calls RevealGrid itself.
 */
#include "ui/Verdan/GridDisplay.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <algorithm>

#include "core/ProgramState.h"
#include "ui/platform/Colours.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Pump.h"
#include "ui/platform/Text.h"

namespace {
// One value for all displays; zero or less makes the curtain move in a single step.
int g_curtainMs = 200;
const QColor kDesktop(58, 110, 165);
}  // namespace

GridDisplay::GridDisplay(verdan::ProgramState& state, QScrollArea* scrollBox)
    : state_(state), scrollBox_(scrollBox), canvas_(new QWidget) {
    canvas_->setObjectName("GridCanvas");
    canvas_->resize(0, 0);
    scrollBox_->setWidget(canvas_);
    scrollBox_->setWidgetResizable(false);
}

// ClearDisplay still resizes the canvas, which belongs to the scroll box, so the scroll box must
// outlive this object.
GridDisplay::~GridDisplay() { ClearDisplay(); }

void GridDisplay::SetCurtainMs(int ms) { g_curtainMs = ms; }

// The first number is the product, not x: the cell at x = 3, y = 4 is "Panel124". Its number
// button is "PN0304".
QString GridDisplay::PanelName(int x, int y) { return QStringLiteral("Panel%1%2").arg(x * y).arg(y); }

QString GridDisplay::NumberButtonName(int x, int y) {
    return QStringLiteral("PN%1%2").arg(x, 2, 10, QChar('0')).arg(y, 2, 10, QChar('0'));
}

void GridDisplay::FitCurtain(int height) {
    const QRect view = scrollBox_->viewport()->geometry();
    CurtainPanel->setGeometry(view.left(), view.top(), view.width(), std::max(1, height));
}

// Rolls the curtain down over the visible part of the scroll box, or up,
// in about g_curtainMs, processing events between frames.
void GridDisplay::AnimateCurtain(bool down) {
    const int full = scrollBox_->viewport()->height();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The height follows the clock, not a count of frames, so a slow machine shows fewer
        // frames in the same time. After 50 of 200 ms the share is 0.25: of 400 pixels, 100 are
        // covered on the way down and 300 on the way up. The loop ends after drawing the share of
        // 1, so the last frame is exact.
        const double share = g_curtainMs <= 0 ? 1.0 : std::min(1.0, clock.elapsed() / double(g_curtainMs));
        FitCurtain(static_cast<int>((down ? share : 1.0 - share) * full));
        platform::PumpEventsNow();
        if (share >= 1.0) break;
        QThread::msleep(5);
    }
}

void GridDisplay::CoverGrid() {
    // A curtain still there from an earlier call would lose its pointer below and stay over the
    // grid.
    RemoveCurtain();
    CurtainPanel = new QWidget(scrollBox_);
    CurtainPanel->setObjectName("CurtainPanel");
    CurtainPanel->setAutoFillBackground(true);
    QPalette palette = CurtainPanel->palette();
    palette.setColor(QPalette::Window, kDesktop);
    CurtainPanel->setPalette(palette);
    CurtainPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FitCurtain(1);
    CurtainPanel->raise();
    CurtainPanel->show();
    AnimateCurtain(true);
}

QFont GridDisplay::ScaledFont(const QString& family, int points, bool bold) const {
    QFont font = platform::PointFont(family, points, bold);
    // The size may be a fraction: 10 points at a scale of 125 give 12.5.
    font.setPointSizeF(points * scale_ / 100.0);
    return font;
}

// The panels tile the grid as at the scale of 100: each ends where the next begins.
void GridDisplay::FitPanel(QLabel* panel, int x, int y) const {
    const int left = Scaled(kCell * x + 10), top = Scaled(kCell * y + 10);
    panel->setGeometry(left, top, Scaled(kCell * (x + 1) + 10) - left, Scaled(kCell * (y + 1) + 10) - top);
    panel->setFont(ScaledFont(platform::kTimes, 10, true));
}

void GridDisplay::FitNumberButton(QToolButton* button, const QLabel* panel) const {
    button->setGeometry(-1, -1, panel->width() - 1, Scaled(11));
    button->setFont(ScaledFont(platform::kTimes, 8, false));
}

void GridDisplay::FitGameCell(QLineEdit* cell) const {
    cell->setGeometry(Scaled(12), Scaled(5), Scaled(10), Scaled(15));
    cell->setFont(ScaledFont(platform::kCourier, 10, true));
}

void GridDisplay::FitCanvas() {
    const auto& g = state_.grid;
    canvas_->resize(Scaled(kCell * (g.GridWidth + 2) + 10), Scaled(kCell * (g.GridHeight + 2) + 10));
}

void GridDisplay::SetScale(int percent) {
    const int scale = std::clamp(percent, kMinScale, kMaxScale);
    if (scale == scale_) return;
    // The same part of the grid stays in sight.
    QScrollBar* bars[] = {scrollBox_->horizontalScrollBar(), scrollBox_->verticalScrollBar()};
    // Bar positions as shares of their maximum, taken before the canvas changes size. 150 of 300
    // is 0.5, and if the new maximum is 500 the bar goes to 250. A bar with nothing to scroll
    // counts as 0.
    double shares[2];
    for (int i = 0; i < 2; ++i)
        shares[i] = bars[i]->maximum() > 0 ? double(bars[i]->value()) / bars[i]->maximum() : 0.0;
    scale_ = scale;
    for (int y = 1; y <= verdan::kMaxGrid; ++y)
        for (int x = 1; x <= verdan::kMaxGrid; ++x) {
            QLabel* panel = CellPanels[x][y];
            if (!panel) continue;
            FitPanel(panel, x, y);
            // After FitPanel, because the button takes its width from the panel.
            if (NumberButtons[x][y]) FitNumberButton(NumberButtons[x][y], panel);
            if (GameCells[x][y]) FitGameCell(GameCells[x][y]);
        }
    if (!canvas_->size().isEmpty()) FitCanvas();  // no grid, no canvas
    for (int i = 0; i < 2; ++i) bars[i]->setValue(static_cast<int>(shares[i] * bars[i]->maximum()));
}

int GridDisplay::FittingScale() const {
    const auto& g = state_.grid;
    const QSize room = scrollBox_->maximumViewportSize();
    const int across = kCell * (g.GridWidth + 2) + 10, down = kCell * (g.GridHeight + 2) + 10;
    // The tighter direction decides: room for 150 percent across and 120 down gives 120. The two
    // extra cells and ten units keep the divisors above zero even for an empty grid.
    int scale = std::min(room.width() * 100 / across, room.height() * 100 / down);
    // Scaled() rounds: the last pixel must fit as well.
    while (scale > kMinScale &&
           ((across * scale + 50) / 100 > room.width() || (down * scale + 50) / 100 > room.height()))
        --scale;
    return std::clamp(scale, kMinScale, kMaxScale);
}

QLabel* GridDisplay::MakeCellPanel(int x, int y) {
    auto* panel = new QLabel(canvas_);
    panel->hide();
    panel->setObjectName(PanelName(x, y));
    FitPanel(panel, x, y);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

namespace {

// A flat number button whose caption stands at its left edge (margin 1),
// clear of the letter in the middle of the cell, and stays readable when the
// button is disabled in a game.
class NumberButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // Draws everything itself and leaves the style out, since a style would grey the caption of a
    // disabled button. The highlight under the mouse is for enabled buttons.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (isEnabled() && underMouse()) painter.fillRect(rect(), QColor(0xd8, 0xe6, 0xf6));
        painter.setPen(platform::kNavy);
        painter.setFont(font());
        painter.drawText(rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

}  // namespace

QToolButton* GridDisplay::MakeNumberButton(int x, int y, int number, QLabel* panel) {
    auto* button = new NumberButton(panel);
    button->setObjectName(NumberButtonName(x, y));
    FitNumberButton(button, panel);
    button->setAutoRaise(true);
    button->setText(QString::number(number));
    button->setFocusPolicy(Qt::NoFocus);
    if (state_.GameFile.empty())
        QObject::connect(button, &QToolButton::clicked, button, [this, button] {
            // The handler is looked up at the click, so it may be set after the grid is built.
            if (onNumberButtonClick) onNumberButtonClick(button);
        });
    else
        button->setEnabled(false);
    return button;
}

// Call it on a cleared display and before letters are placed: old pointers are overwritten without
// a delete, and a cell that already holds a letter gets no panel. Numbers run from 1, left to
// right and row by row, over the first cells of words.
void GridDisplay::BuildGridDisplay() {
    const auto& g = state_.grid;
    FitCanvas();
    int number = 1;
    for (int y = 1; y <= g.GridHeight; ++y) {
        for (int x = 1; x <= g.GridWidth; ++x) {
            if (g.GridChars[x][y] == verdan::kEmptyCell) CellPanels[x][y] = MakeCellPanel(x, y);
            if (verdan::IsFirstCell(g.GridCodes[x][y]) && CellPanels[x][y])
                NumberButtons[x][y] = MakeNumberButton(x, y, number++, CellPanels[x][y]);
        }
        platform::PumpEvents();
    }
    if (!state_.DeferReveal) RevealGrid();
    state_.EditOrigin = 'B';
}

void GridDisplay::RevealGrid() {
    if (CurtainPanel) CurtainPanel->raise();
    const auto& g = state_.grid;
    // The panels were made hidden; they are shown while the curtain still covers them, so the grid
    // appears as it rolls up.
    for (int y = 1; y <= g.GridHeight; ++y)
        for (int x = 1; x <= g.GridWidth; ++x)
            if (CellPanels[x][y]) CellPanels[x][y]->show();
    if (CurtainPanel) AnimateCurtain(false);
    RemoveCurtain();
}

void GridDisplay::RemoveCurtain() {
    delete CurtainPanel;
    CurtainPanel = nullptr;
}

void GridDisplay::ShowLetters() {
    const auto& g = state_.grid;
    for (int y = 1; y <= g.GridHeight; ++y)
        for (int x = 1; x <= g.GridWidth; ++x)
            if (CellPanels[x][y]) CellPanels[x][y]->setText(platform::FromCp(std::string(1, g.GridChars[x][y])));
}

void GridDisplay::ClearDisplay() {
    for (int y = 1; y <= verdan::kMaxGrid; ++y)
        for (int x = 1; x <= verdan::kMaxGrid; ++x) {
            // Goes over the largest grid, as the state may already hold a smaller one than the
            // widgets were built for. The button goes before its parent panel, which would
            // otherwise delete it and leave a dead pointer to be deleted again. Input cells die
            // with their panel, so their pointers are just reset.
            delete NumberButtons[x][y];
            NumberButtons[x][y] = nullptr;
            delete CellPanels[x][y];
            CellPanels[x][y] = nullptr;
            GameCells[x][y] = nullptr;
        }
    // The empty size also tells SetScale that there is no grid to fit.
    canvas_->resize(0, 0);
}
