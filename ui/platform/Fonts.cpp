#include "ui/platform/Fonts.h"

#include <QStringList>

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

}  // namespace platform
