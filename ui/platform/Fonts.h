#pragma once
// The program asks for its fonts by their classic names; substitutes are
// registered so they resolve to Liberation (or DejaVu) on Linux.
#include <QFont>
#include <QString>

namespace platform {

void RegisterFontSubstitutes();

// A font whose height is given in pixels, as the window layouts state it.
QFont PixelFont(const QString& family, int pixels, bool bold = false, bool italic = false);
// A font whose size is given in points (the picture and panel texts).
QFont PointFont(const QString& family, int points, bool bold = false);

// The width a fixed-size window needs, at least `clientWidth`, so that the
// window manager does not cut its caption: it writes the caption in the
// desktop's font, mostly bold, beside the window's icon and buttons.
int WidthForCaption(const QString& caption, int clientWidth);

inline const QString kSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kTimes = QStringLiteral("Times New Roman");
inline const QString kCourier = QStringLiteral("Courier New");

}  // namespace platform
