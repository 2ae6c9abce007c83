#include "ui/Verdan/GridDisplay.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>

#include "core/ProgramState.h"
#include "ui/platform/Colours.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Pump.h"
#include "ui/platform/Text.h"

namespace {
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

GridDisplay::~GridDisplay() { ClearDisplay(); }

void GridDisplay::SetCurtainMs(int ms) { g_curtainMs = ms; }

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
        const double share = g_curtainMs <= 0 ? 1.0 : std::min(1.0, clock.elapsed() / double(g_curtainMs));
        FitCurtain(static_cast<int>((down ? share : 1.0 - share) * full));
        platform::PumpEventsNow();
        if (share >= 1.0) break;
        QThread::msleep(5);
    }
}

void GridDisplay::CoverGrid() {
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

QLabel* GridDisplay::MakeCellPanel(int x, int y) {
    auto* panel = new QLabel(canvas_);
    panel->hide();
    panel->setObjectName(PanelName(x, y));
    panel->setGeometry(QRect(CellOrigin(x, y), QSize(kCell, kCell)));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(platform::PointFont(platform::kTimes, 10, true));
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
    button->setGeometry(-1, -1, panel->width() - 1, 11);
    button->setAutoRaise(true);
    button->setText(QString::number(number));
    button->setFont(platform::PointFont(platform::kTimes, 8));
    button->setFocusPolicy(Qt::NoFocus);
    if (state_.GameFile.empty())
        QObject::connect(button, &QToolButton::clicked, button, [this, button] {
            if (onNumberButtonClick) onNumberButtonClick(button);
        });
    else
        button->setEnabled(false);
    return button;
}

void GridDisplay::BuildGridDisplay() {
    const auto& g = state_.grid;
    canvas_->resize(GridDisplay::kCell * (g.GridWidth + 1) + 10 + kCell, kCell * (g.GridHeight + 1) + 10 + kCell);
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
            delete NumberButtons[x][y];
            NumberButtons[x][y] = nullptr;
            delete CellPanels[x][y];
            CellPanels[x][y] = nullptr;
            GameCells[x][y] = nullptr;
        }
    canvas_->resize(0, 0);
}
