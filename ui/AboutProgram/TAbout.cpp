/*
 * Builds a fixed-size dialog entirely in its constructor: a raised panel fills the window and
 * carries two text labels and a sunken panel with the program's picture. Positions are pixels
 * relative to the parent widget, and Qt deletes the children with their parents, so no pointers
 * are kept.
 */
#include "ui/AboutProgram/TAbout.h"

#include <QFrame>
#include <QLabel>

#include "ui/platform/Colours.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Icons.h"

namespace {
// The colour goes into the label's palette as WindowText, the role QLabel draws its text with.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, QFont font, QColor color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    return label;
}
}  // namespace

TAbout::TAbout(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("About");
    setWindowTitle(QStringLiteral("О программе!"));
    setFixedSize(352, 143);
    platform::Paint(this, QPalette::Window, platform::kSkyBlue);

    auto* panel1 = new QFrame(this);
    panel1->setObjectName("Panel1");
    panel1->setGeometry(0, 0, 352, 143);
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1->setLineWidth(2);

    MakeLabel(panel1, "Label1", QStringLiteral("Вердан"), {128, 8, 217, 24},
              platform::PixelFont(platform::kTimes, 19, true), QColor(128, 0, 128));
    QFont underlined = platform::PixelFont(platform::kTimes, 19, true);
    underlined.setUnderline(true);
    auto* version =
        MakeLabel(panel1, "Label2", QStringLiteral("Версия 2.6"), {181, 29, 113, 30}, underlined, QColor(0, 128, 0));
    version->setAlignment(Qt::AlignCenter);

    auto* panel2 = new QFrame(panel1);
    panel2->setObjectName("Panel2");
    panel2->setGeometry(8, 8, 113, 105);
    panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel2->setLineWidth(2);
    auto* icon = new QLabel(panel2);
    icon->setObjectName("ProgramIcon");
    // The frame style and width must be set before this, since contentsRect leaves the frame out:
    // 113 by 105 less 2 on each side is 109 by 101.
    icon->setGeometry(panel2->contentsRect());
    icon->setScaledContents(true);
    icon->setPixmap(platform::SvgPixmap("verdan", {200, 200}));
}
