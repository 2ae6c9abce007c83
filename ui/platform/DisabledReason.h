#pragma once
// Buttons that say why they are off: while a button is disabled its hint is
// the reason, asked for whenever the hint is about to show or the button is
// switched off, so it is always the current one. An enabled button shows no
// hint; its caption says what it does.
#include <QAbstractButton>
#include <QString>
#include <functional>

namespace platform {

void ExplainWhenDisabled(QAbstractButton* button, std::function<QString()> reason);

}  // namespace platform
