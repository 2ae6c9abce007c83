#include "ui/platform/RussianLayout.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "core/RussianKeys.h"
#include "ui/platform/Mnemonics.h"

namespace platform {
namespace {

const QString kLatin = QString::fromUtf8(verdan::kLatinKeys.data(), verdan::kLatinKeys.size());
const QString kRussian = QString::fromUtf8(verdan::kRussianKeys.data(), verdan::kRussianKeys.size());

bool IsOwnTextInput(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (qobject_cast<QFileDialog*>(widget->window())) return false;
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
           qobject_cast<QTextEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
           widget->property("russianLayout").toBool();
}

}  // namespace

RussianLayout& RussianLayout::Instance() {
    static RussianLayout* layout = new RussianLayout;
    return *layout;
}

void RussianLayout::Activate() {
    static bool installed = false;
    if (!installed) {
        qApp->installEventFilter(&Instance());
        InstallOtherLayoutMnemonics();
    }
    installed = true;
    Instance().SetOn(true);
}

void RussianLayout::SetOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    emit Changed(on_);
}

QChar RussianLayout::Translate(QChar latin) {
    const auto i = kLatin.indexOf(latin);
    return i < 0 ? latin : kRussian[i];
}

QChar RussianLayout::OtherLayout(QChar character) {
    if (const auto i = kLatin.indexOf(character); i >= 0) return kRussian[i];
    const auto i = kRussian.indexOf(character);
    return i < 0 ? character : kLatin[i];
}

bool RussianLayout::eventFilter(QObject* watched, QEvent* event) {
    if (!on_ || translating_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (key->text().size() != 1 || !IsOwnTextInput(watched)) return false;
    const QChar translated = Translate(key->text()[0]);
    if (translated == key->text()[0]) return false;
    QKeyEvent russian(QEvent::KeyPress, key->key(), key->modifiers(), QString(translated), key->isAutoRepeat(),
                      key->count());
    // The translated key passes this filter again; a key is translated once.
    translating_ = true;
    QCoreApplication::sendEvent(watched, &russian);
    translating_ = false;
    return true;
}

}  // namespace platform
