#pragma once
// The flat buttons of the dialogs: a coloured caption that turns grey when
// the button is disabled, so a disabled save button looks disabled.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QToolButton>

namespace platform {

QToolButton* NewSpeedButton(QWidget* parent, const char* name, const QString& caption, const QColor& colour,
                            const QFont& font);
// The same, placed at `geometry`.
QToolButton* NewSpeedButton(QWidget* parent, const char* name, const QString& caption, const QColor& colour,
                            const QFont& font, const QRect& geometry);

}  // namespace platform
