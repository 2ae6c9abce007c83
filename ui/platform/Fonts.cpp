#include "ui/platform/Fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace platform {

void RegisterFontSubstitutes() {
    QFont::insertSubstitutions(kSansSerif, {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions(kTimes, {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions(kCourier, {"Liberation Mono", "DejaVu Sans Mono"});
}

QFont PixelFont(const QString& family, int pixels, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont PointFont(const QString& family, int points, bool bold) {
    QFont font(family, points);
    font.setBold(bold);
    return font;
}

int WidthForCaption(const QString& caption, int clientWidth) {
    constexpr int kTitleBarExtras = 120;  // the window's icon, close button and margins
    QFont font = QApplication::font();
    font.setBold(true);
    return std::max(clientWidth, QFontMetrics(font).horizontalAdvance(caption) + kTitleBarExtras);
}

}  // namespace platform
