/*
 * Builds flat tool buttons that carry their caption colour in the palette; the overload with a
 * geometry calls the other one, then places the result.
 */
#include "ui/platform/SpeedButton.h"

namespace platform {

QToolButton* NewSpeedButton(QWidget* parent, const char* name, const QString& caption, const QColor& colour,
                            const QFont& font) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setFont(font);
    QPalette p = button->palette();
    // Active and Inactive are separate colour groups: both are set so that the caption keeps its
    // colour when the window loses focus.
    p.setColor(QPalette::Active, QPalette::ButtonText, colour);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    button->setPalette(p);
    return button;
}

QToolButton* NewSpeedButton(QWidget* parent, const char* name, const QString& caption, const QColor& colour,
                            const QFont& font, const QRect& geometry) {
    QToolButton* button = NewSpeedButton(parent, name, caption, colour, font);
    button->setGeometry(geometry);
    return button;
}

}  // namespace platform
