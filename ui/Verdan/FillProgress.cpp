#include "ui/Verdan/FillProgress.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <thread>

namespace {
constexpr int kRefreshMs = 50;  // also how soon the dialog sees the search end
// Beside the title, a window manager's title bar holds an icon and two or
// three buttons: the dialog would otherwise be as narrow as its labels and
// the title cut short.
constexpr int kTitleBarRoom = 160;
}  // namespace

FillProgress::FillProgress(QWidget* parent, int slotTotal) : QDialog(parent), slotTotal_(slotTotal) {
    setObjectName("FillProgress");
    setWindowTitle("Заполнение без пропусков");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    filled_ = new QLabel(this);
    filled_->setObjectName("FillProgressFilled");
    elapsed_ = new QLabel(this);
    elapsed_->setObjectName("FillProgressElapsed");
    StopButton = new QPushButton("Остановить", this);
    StopButton->setObjectName("StopButton");
    layout->addWidget(filled_);
    layout->addWidget(elapsed_);
    layout->addWidget(StopButton, 0, Qt::AlignHCenter);
    connect(StopButton, &QPushButton::clicked, this, [this] { reject(); });
    QFont titleFont = font();
    titleFont.setBold(true);
    setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarRoom);
    timer_ = new QTimer(this);
    timer_->setInterval(kRefreshMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        ShowProgress();
        if (finished_) accept();
    });
}

void FillProgress::ShowProgress() {
    filled_->setText(QStringLiteral("Заполнено слов: %1 из %2").arg(state_.best.load()).arg(slotTotal_));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    elapsed_->setText(QStringLiteral("Прошло: %1 с").arg(seconds, 0, 'f', 1));
}

void FillProgress::reject() {
    state_.stop = true;
    StopButton->setEnabled(false);
}

void FillProgress::Run(const std::function<void(FillProgressState&)>& search) {
    start_ = std::chrono::steady_clock::now();
    ShowProgress();
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            search(state_);
        } catch (...) {
            error = std::current_exception();
        }
        finished_ = true;
    });
    timer_->start();
    exec();
    timer_->stop();
    state_.stop = true;  // in case the dialog was closed from outside
    worker.join();
    if (error) std::rethrow_exception(error);
}
