#pragma once
// A progress dialog for work of the window's thread that is usually quick:
// it appears only once the work has taken longer than `delayMs`, and then
// shows each step's text, letting the window repaint in between.
#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace platform {

class SlowWorkProgress {
public:
    SlowWorkProgress(QWidget* parent, QString title, int delayMs = 500);
    ~SlowWorkProgress();
    SlowWorkProgress(const SlowWorkProgress&) = delete;
    SlowWorkProgress& operator=(const SlowWorkProgress&) = delete;

    void Step(const QString& text);
    bool Shown() const { return dialog_ != nullptr; }

private:
    QWidget* parent_;
    QString title_;
    int delayMs_;
    QElapsedTimer clock_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace platform
