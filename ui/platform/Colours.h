#pragma once
// The colours the windows are specified in, and painting a widget's background.
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace platform {

inline const QColor kSkyBlue(166, 202, 240);
inline const QColor kNavy(0, 0, 128);

// Sets one colour role of `w` and lets it fill its background.
inline void Paint(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace platform
