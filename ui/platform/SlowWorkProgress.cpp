/*
 * Measures a job from construction and, at the first Step past the delay, builds a window-modal
 * dialog that later Steps only relabel.
 */
#include "ui/platform/SlowWorkProgress.h"

#include <QProgressDialog>

#include "ui/platform/Pump.h"

namespace platform {

SlowWorkProgress::SlowWorkProgress(QWidget* parent, QString title, int delayMs)
    : parent_(parent), title_(std::move(title)), delayMs_(delayMs) {
    clock_.start();
}

// Defaulted here, where QProgressDialog is a complete type, because the unique_ptr must delete it.
SlowWorkProgress::~SlowWorkProgress() = default;

void SlowWorkProgress::Step(const QString& text) {
    // With a delay of 500, a Step at 499 ms returns and one at 500 opens the dialog.
    if (!dialog_ && clock_.elapsed() < delayMs_) return;
    if (!dialog_) {
        // No cancel button: the steps run to their end.
        dialog_ = std::make_unique<QProgressDialog>(text, QString(), 0, 0, parent_);
        dialog_->setObjectName("SlowWorkProgress");
        dialog_->setWindowTitle(title_);
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->show();
    }
    dialog_->setLabelText(text);
    PumpEventsNow();
}

}  // namespace platform
