#pragma once
// The window of a running complete fill: the slots of the fill the user
// gets when stopping now, the time spent, and "Остановить". The search runs on a thread of
// its own, so the program's windows keep painting; the dialog returns when
// the search has ended and its thread is joined.
#include <QDialog>
#include <atomic>
#include <chrono>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

// What the search reads and writes while it runs.
struct FillProgressState {
    std::atomic<bool> stop{false};  // set by "Остановить"
    std::atomic<int> best{0};       // filled slots of the fill that stopping now gives
};

class FillProgress : public QDialog {
    Q_OBJECT
public:
    FillProgress(QWidget* parent, int slotTotal);

    // Runs `search` on its own thread, showing its progress until it
    // returns; an error it throws is thrown again here.
    void Run(const std::function<void(FillProgressState&)>& search);

    QPushButton* StopButton = nullptr;

protected:
    void reject() override;  // Esc and the close box stop the search too

private:
    void ShowProgress();

    int slotTotal_;
    FillProgressState state_;
    std::atomic<bool> finished_{false};
    std::chrono::steady_clock::time_point start_;
    QLabel* filled_ = nullptr;
    QLabel* elapsed_ = nullptr;
    QTimer* timer_ = nullptr;
};
