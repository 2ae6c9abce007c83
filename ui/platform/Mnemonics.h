#pragma once
// Mnemonics (Alt + an underlined letter). A key carries a Latin and a
// Russian letter; a mnemonic is reached by its key on either layout: Alt +
// the key of "Ф" opens "&Файл" with a Latin system layout as with a Russian
// one, and a letter typed in an open menu chooses its item the same way.
#include <QAction>
#include <QList>

namespace platform {

// Marks in each caption, in order, the first letter that no item before it uses.
void MarkFreeMnemonics(const QList<QAction*>& items);

// Installs on the application the reading of mnemonics by the other layout.
void InstallOtherLayoutMnemonics();

}  // namespace platform
