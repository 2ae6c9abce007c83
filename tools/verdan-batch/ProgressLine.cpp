/*
 * Rewrites one status line in place, throttled by a clock. Update and Show ask Due first, and Draw
 * notes the time of each write, from which Due measures the next; Finish wipes what was drawn.
 */
#include "tools/verdan-batch/ProgressLine.h"

#include <utility>

namespace verdan::batch {
namespace {

constexpr std::chrono::milliseconds kQuietStart{500};
constexpr std::chrono::milliseconds kRedrawEvery{100};
constexpr const char* kWipeLine = "\r\x1b[K";

}  // namespace

// start_ is set by calling clock_, so clock_ must stay declared before it in the class.
ProgressLine::ProgressLine(std::ostream& out, bool shown, Clock clock)
    : out_(out), shown_(shown), clock_(std::move(clock)), start_(clock_()) {}

bool ProgressLine::Due() const {
    if (!shown_) return false;
    const auto now = clock_();
    // The first line waits only for the quiet start: until something is drawn, lastDrawn_ has no
    // meaning.
    return now - start_ >= kQuietStart && (!drawn_ || now - lastDrawn_ >= kRedrawEvery);
}

void ProgressLine::Draw(const std::string& text) {
    out_ << kWipeLine << text << std::flush;
    drawn_ = true;
    lastDrawn_ = clock_();
}

void ProgressLine::Update(int done, int total, int filled) {
    if (Due())
        Draw("Заполнение: " + std::to_string(done) + " из " + std::to_string(total) + " слов, заполнено " +
             std::to_string(filled));
}

void ProgressLine::Show(const std::string& text) {
    if (Due()) Draw(text);
}

void ProgressLine::Finish() {
    if (drawn_) out_ << kWipeLine << std::flush;
    drawn_ = false;
}

}  // namespace verdan::batch
