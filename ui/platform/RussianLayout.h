#pragma once
// The program's own Russian keyboard layout. While it is on, a character
// typed with a Latin system layout into the program's text inputs is read
// as the character of the Russian (ЙЦУКЕН) layout on the same key. Keys with
// Ctrl or Alt and the inputs of file dialogs are left alone.
#include <QObject>

class QKeyEvent;

namespace platform {

class RussianLayout : public QObject {
    Q_OBJECT
public:
    static RussianLayout& Instance();
    // Installs the layout on the application; on by default.
    static void Activate();

    bool IsOn() const { return on_; }
    void SetOn(bool on);

    // The Russian-layout character for a Latin-layout one; the character
    // itself when the key has no other meaning.
    static QChar Translate(QChar latin);
    // The character a key typed into the program's text inputs gives: its
    // translation while the layout is on.
    QChar Read(QChar typed) const { return on_ ? Translate(typed) : typed; }
    // The character on the same key of the other layout: Russian for a
    // Latin one, Latin for a Russian one; the character itself when none.
    static QChar OtherLayout(QChar character);

signals:
    void Changed(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RussianLayout() = default;
    bool on_ = true;
    bool translating_ = false;
};

}  // namespace platform
