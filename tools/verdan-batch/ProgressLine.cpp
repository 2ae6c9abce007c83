#include "tools/verdan-batch/ProgressLine.h"

#include <utility>

namespace verdan::batch {
namespace {

constexpr std::chrono::milliseconds kQuietStart{500};
constexpr std::chrono::milliseconds kRedrawEvery{100};
constexpr const char* kWipeLine = "\r\x1b[K";

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, bool shown, Clock clock)
    : out_(out), shown_(shown), clock_(std::move(clock)), start_(clock_()) {}

void ProgressLine::Update(int done, int total, int filled) {
    if (!shown_) return;
    const auto now = clock_();
    if (now - start_ < kQuietStart || (drawn_ && now - lastDrawn_ < kRedrawEvery)) return;
    out_ << kWipeLine << "Заполнение: " << done << " из " << total << " слов, заполнено " << filled << std::flush;
    drawn_ = true;
    lastDrawn_ = now;
}

void ProgressLine::Finish() {
    if (drawn_) out_ << kWipeLine << std::flush;
    drawn_ = false;
}

}  // namespace verdan::batch
