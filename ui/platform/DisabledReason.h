#pragma once
// Buttons that say why they are off: while a button is disabled its hint is
// the reason, asked for whenever the hint is about to show or the button is
// switched off, so it is always the current one. An enabled button shows no
// hint; its caption says what it does.
#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <functional>

namespace platform {

void ExplainWhenDisabled(QAbstractButton* button, std::function<QString()> reason);
// A command of menus and tool bars keeps its hint while it is on; while it
// is off, the buttons and menus that show it give the reason instead. Call
// it once they are made.
void ExplainWhenDisabled(QAction* action, const QString& hint, std::function<QString()> reason);

}  // namespace platform
