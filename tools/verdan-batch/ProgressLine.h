#pragma once
// The progress of a fill on a terminal: nothing during the first half
// second, then one line rewritten at most ten times a second, wiped at the end.
#include <chrono>
#include <functional>
#include <ostream>
#include <string>

namespace verdan::batch {

class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // `shown`: whether `out` is a terminal; otherwise the line never appears.
    ProgressLine(std::ostream& out, bool shown, Clock clock = std::chrono::steady_clock::now);

    // After each slot: `done` of `total` slots examined, `filled` of them with a word.
    void Update(int done, int total, int filled);
    // Any progress text, shown as Update shows its own.
    void Show(const std::string& text);
    // Wipes the line if it was written.
    void Finish();

private:
    bool Due() const;
    void Draw(const std::string& text);

    std::ostream& out_;
    bool shown_;
    Clock clock_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_{};
    bool drawn_ = false;
};

}  // namespace verdan::batch
