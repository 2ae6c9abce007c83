// "Вид": the grid display's scale by keys, menu and Ctrl+wheel, the whole
// grid in the window, the scale kept between runs, and the pictures saved
// the same at every scale.
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "core/TextFile.h"
#include "render/Pictures.h"
#include "tests/support/UiFixture.h"
#include "tests/support/UserInput.h"

namespace verdan::test {
namespace {

using platform::Script;

class Zoom : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Script quiet;
        Start();
        ShowActive(form());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }
    void OpenBig(Script& script) { Open(dir / "Templates" / "Большой 40x40.shab", script); }
    int Scale() { return form().display->Scale(); }
    QLabel* FirstPanel() {
        for (int y = 1; y <= kMaxGrid; ++y)
            for (int x = 1; x <= kMaxGrid; ++x)
                if (QLabel* panel = form().display->CellPanels[x][y]) return panel;
        return nullptr;
    }
    void Key(Qt::Key key) { QTest::keyClick(&form(), key, Qt::ControlModifier); }
    // The wheel over the grid, where it arrives when no panel takes it.
    void Wheel(int delta, Qt::KeyboardModifiers keys) {
        QWidget* over = form().ScrollBox->viewport();
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent wheel(at, over->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    }
};

TEST_F(Zoom, KeysTheMenuAndCtrlWheelStepTheScaleWithinItsLimits) {
    Script script;
    OpenBig(script);
    QLabel* panel = FirstPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Scale(), 100);
    EXPECT_EQ(panel->width(), GridDisplay::kCell);
    const struct {
        std::function<void()> step;
        int scale;
    } steps[] = {
        {[&] { Key(Qt::Key_Plus); }, 110},
        {[&] { Key(Qt::Key_Equal); }, 125},
        {[&] { Wheel(120, Qt::ControlModifier); }, 150},
        {[&] { Key(Qt::Key_Minus); }, 125},
        {[&] { Wheel(-120, Qt::ControlModifier); }, 110},
        {[&] { ClickMenuItem(form(), form().ZoomOut); }, 100},
    };
    for (const auto& s : steps) {
        s.step();
        EXPECT_EQ(Scale(), s.scale);
        EXPECT_NEAR(panel->width(), GridDisplay::kCell * s.scale / 100.0, 1.0) << s.scale;
        EXPECT_NEAR(panel->font().pointSizeF(), 10 * s.scale / 100.0, 0.01);
    }
    // A wheel without Ctrl scrolls and leaves the scale.
    QScrollBar* bar = form().ScrollBox->verticalScrollBar();
    const int scrolled = bar->value();
    Wheel(-120, Qt::NoModifier);
    EXPECT_EQ(Scale(), 100);
    EXPECT_GT(bar->value(), scrolled);
    for (int i = 0; i < 20; ++i) Key(Qt::Key_Minus);
    EXPECT_EQ(Scale(), GridDisplay::kMinScale);
    for (int i = 0; i < 20; ++i) Key(Qt::Key_Plus);
    EXPECT_EQ(Scale(), GridDisplay::kMaxScale);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Zoom, FitShowsTheWhole40By40GridAndTheCellsTileAtEveryScale) {
    Script script;
    OpenBig(script);
    form().resize(780, 485);
    Key(Qt::Key_0);
    QWidget* canvas = form().display->canvas();
    const QSize room = form().ScrollBox->maximumViewportSize();
    EXPECT_LE(canvas->width(), room.width());
    EXPECT_LE(canvas->height(), room.height());
    EXPECT_LT(Scale(), 100);
    EXPECT_EQ(form().ScrollBox->verticalScrollBar()->maximum(), 0);
    // Neighbouring panels meet without a gap or an overlap.
    auto& panels = form().display->CellPanels;
    for (int x = 1; x < state().grid.GridWidth; ++x)
        for (int y = 1; y <= state().grid.GridHeight; ++y)
            if (panels[x][y] && panels[x + 1][y]) {
                ASSERT_EQ(panels[x][y]->geometry().right() + 1, panels[x + 1][y]->x()) << x << "," << y;
            }
}

TEST_F(Zoom, TheScaleIsKeptForTheNextRun) {
    Key(Qt::Key_Plus);
    Key(Qt::Key_Plus);
    ASSERT_EQ(Scale(), 125);
    Restart();
    EXPECT_EQ(Scale(), 125);
    Script script;
    OpenBig(script);
    EXPECT_NEAR(FirstPanel()->width(), GridDisplay::kCell * 1.25, 1.0);
}

TEST_F(Zoom, SavedPicturesAreTheSameAtEveryScale) {
    Script script;
    Open(dir / "Templates" / "Mini.shab", script);
    auto& g = state().grid;
    const std::string across = Cp("КОТ");
    for (int x = 1; x <= 3; ++x) g.GridChars[x][1] = across[x - 1];
    g.GridChars[1][2] = Cp("О")[0];
    form().display->ShowLetters();
    state().Filled = true;
    form().mode.FillEnded(false);
    script.File(platform::FromPath(dir / "at100"));
    form().SaveAs->trigger();
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Plus);
    ASSERT_EQ(Scale(), 175);
    script.File(platform::FromPath(dir / "at175"));
    form().SaveAs->trigger();
    for (const char* name : {kFreePictureName, kFillPictureName, kClueFileName})
        EXPECT_EQ(ReadBytes(dir / "at175" / name), ReadBytes(dir / "at100" / name)) << name;
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace
}  // namespace verdan::test
