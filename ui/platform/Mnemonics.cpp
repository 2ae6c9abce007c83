#include "ui/platform/Mnemonics.h"

#include <QSet>

namespace platform {

void MarkFreeMnemonics(const QList<QAction*>& items) {
    QSet<QChar> used;
    for (QAction* item : items) {
        QString caption = item->text();
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar letter = caption[i].toUpper();
            if (!caption[i].isLetter() || used.contains(letter)) continue;
            used.insert(letter);
            item->setText(caption.insert(i, '&'));
            break;
        }
    }
}

}  // namespace platform
