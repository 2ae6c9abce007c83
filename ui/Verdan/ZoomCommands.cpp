// "Вид": the scale of the grid display, by menu, keys and Ctrl+wheel.
#include <QMenuBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>

#include "ui/Verdan/GridDisplay.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/SettingKeys.h"

namespace {

// The steps of "Крупнее" and "Мельче", in percent.
constexpr std::array kScaleSteps = {25, 30, 40, 50, 60, 70, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

int NextScale(int scale, bool larger) {
    if (larger) {
        const auto next = std::upper_bound(kScaleSteps.begin(), kScaleSteps.end(), scale);
        return next == kScaleSteps.end() ? kScaleSteps.back() : *next;
    }
    const auto next = std::lower_bound(kScaleSteps.begin(), kScaleSteps.end(), scale);
    return next == kScaleSteps.begin() ? kScaleSteps.front() : *(next - 1);
}

}  // namespace

void TForm1::CreateViewMenu() {
    ZoomIn = NewAction("ZoomIn", "&Крупнее");
    // Ctrl+= as well: the "+" of the main keyboard needs Shift.
    ZoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+="))});
    ZoomOut = NewAction("ZoomOut", "&Мельче");
    ZoomOut->setShortcut(QKeySequence::ZoomOut);
    FitGrid = NewAction("FitGrid", "По &размеру окна");
    FitGrid->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
    QMenu* view = menuBar()->addMenu("&Вид");
    view->setObjectName("View");
    view->addActions({ZoomIn, ZoomOut, FitGrid});
    platform::OnTriggered(ZoomIn, this, [this] { ZoomInClick(); });
    platform::OnTriggered(ZoomOut, this, [this] { ZoomOutClick(); });
    platform::OnTriggered(FitGrid, this, [this] { FitGridClick(); });
}

void TForm1::SetGridScale(int percent) {
    display->SetScale(percent);
    platform::SaveSetting(platform::setting::GridScale, display->Scale());
}

void TForm1::ZoomInClick() { SetGridScale(NextScale(display->Scale(), true)); }
void TForm1::ZoomOutClick() { SetGridScale(NextScale(display->Scale(), false)); }
void TForm1::FitGridClick() { SetGridScale(display->FittingScale()); }

bool TForm1::GridWheel(const QWheelEvent& wheel) {
    if (!(wheel.modifiers() & Qt::ControlModifier) || wheel.angleDelta().y() == 0) return false;
    SetGridScale(NextScale(display->Scale(), wheel.angleDelta().y() > 0));
    return true;
}
