#include "ui/platform/Icons.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {
namespace {

QPixmap Greyed(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int grey = 128 + qGray(c.rgb()) / 2;
            image.setPixelColor(x, y, QColor(grey, grey, grey, c.alpha() / 2));
        }
    return QPixmap::fromImage(image);
}

}  // namespace

QPixmap SvgPixmap(const QString& name, QSize size) {
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon ToolIcon(const QString& name) {
    const QPixmap normal = SvgPixmap(name, {16, 16});
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(SvgPixmap(name, {17, 17}), QIcon::Active);
    icon.addPixmap(Greyed(normal), QIcon::Disabled);
    return icon;
}

}  // namespace platform
