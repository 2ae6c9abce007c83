#pragma once
// The program's pictures: small SVG files in the Qt resource, rendered into
// the three looks of a tool button (normal, under the pointer, disabled).
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace platform {

// ":/icons/<name>.svg" as a 16 × 16 icon with a 17 × 17 hot image and a
// greyed disabled image.
QIcon ToolIcon(const QString& name);
QPixmap SvgPixmap(const QString& name, QSize size);

}  // namespace platform
