#pragma once
// F1 in any of the program's windows opens the help at that window's
// chapter. The main window has F1 as the key of its own help command, which
// knows the chapter of its state; every other window is found here by its
// name, a message box or file dialog by the window that opened it.
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

class ContextHelp : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application; `show` opens the help at a chapter.
    ContextHelp(QObject* parent, std::function<void(const QString& chapter)> show);

    // The anchor of the chapter on `window`; empty (the top) when none.
    static QString ChapterOf(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> show_;
};
