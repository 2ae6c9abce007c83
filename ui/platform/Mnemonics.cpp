#include "ui/platform/Mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <algorithm>

#include "ui/platform/RussianLayout.h"

namespace platform {
namespace {

// The capital of the letter of a key: its Qt key code for letters of both
// alphabets, as QKeySequence::mnemonic gives it.
QChar KeyLetter(int key) {
    const QChar letter = key > 0 && key < 0x10000 ? QChar(key) : QChar();
    return letter.isLetter() ? letter.toUpper() : QChar();
}

// The letter on the same key of the other layout, as a capital; none when
// the key has no letter there.
QChar OtherLayoutLetter(QChar letter) {
    const QChar other = RussianLayout::OtherLayout(letter.toLower());
    return other != letter.toLower() && other.isLetter() ? other.toUpper() : QChar();
}

bool HasMnemonic(const QString& caption, QChar letter) {
    return QKeySequence::mnemonic(caption) == QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.unicode())));
}

bool AnyActionHasMnemonic(const QList<QAction*>& actions, QChar letter) {
    return std::any_of(actions.begin(), actions.end(),
                       [letter](const QAction* a) { return a->isVisible() && HasMnemonic(a->text(), letter); });
}

// What Qt does for a mnemonic shortcut: opens the menu of the menu bar,
// presses the button, or gives the focus to the label's field.
bool ActivateMnemonic(QWidget* window, QChar letter) {
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (!bar->isVisible()) continue;
        for (QAction* item : bar->actions()) {
            if (!item->isVisible() || !item->isEnabled() || !HasMnemonic(item->text(), letter)) continue;
            bar->setActiveAction(item);
            return true;
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled() || !HasMnemonic(button->text(), letter)) continue;
        button->click();
        return true;
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->buddy() || !HasMnemonic(label->text(), letter)) continue;
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return false;
}

// Qt found no shortcut for the key as typed; its letter on the other layout
// may be one. In an open menu (or the menu bar reached by Alt) the letter is
// read by the menu itself, so it gets the key again with the other letter.
class OtherLayoutMnemonics : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (resending_ || event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const QChar letter = KeyLetter(key->key()), other = OtherLayoutLetter(letter);
        if (other.isNull()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) {
            if (modifiers & ~(Qt::AltModifier | Qt::ShiftModifier)) return false;
            if (AnyActionHasMnemonic(widget->actions(), letter) || !AnyActionHasMnemonic(widget->actions(), other))
                return false;
            QKeyEvent resent(QEvent::KeyPress, Qt::Key(other.unicode()), key->modifiers(), QString(other.toLower()));
            resending_ = true;
            QCoreApplication::sendEvent(widget, &resent);
            resending_ = false;
            return true;
        }
        return modifiers == Qt::AltModifier && ActivateMnemonic(widget->window(), other);
    }

private:
    bool resending_ = false;
};

}  // namespace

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

void InstallOtherLayoutMnemonics() {
    static OtherLayoutMnemonics* mnemonics = nullptr;
    if (mnemonics) return;
    mnemonics = new OtherLayoutMnemonics(qApp);
    qApp->installEventFilter(mnemonics);
}

}  // namespace platform
