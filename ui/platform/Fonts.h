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

inline const QString kSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kTimes = QStringLiteral("Times New Roman");
inline const QString kCourier = QStringLiteral("Courier New");

}  // namespace platform
