#pragma once
// Mnemonics (Alt + an underlined letter) for menu items whose captions come
// from data rather than from the code.
#include <QAction>
#include <QList>

namespace platform {

// Marks in each caption, in order, the first letter that no item before it uses.
void MarkFreeMnemonics(const QList<QAction*>& items);

}  // namespace platform
