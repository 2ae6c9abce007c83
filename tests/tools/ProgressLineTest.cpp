/*
 * Drives the progress line with a clock moved by hand and a string stream as its output, so the
 * exact bytes written at each moment can be compared without waiting.
 */
#include "tools/verdan-batch/ProgressLine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace verdan::batch {
namespace {

using namespace std::chrono_literals;

class ProgressLineTest : public ::testing::Test {
protected:
    ProgressLine Line(bool shown) {
        // The lambda reads the fixture's clock at each call, so adding to now moves time for a
        // line already made.
        return ProgressLine(out, shown, [this] { return now; });
    }
    std::ostringstream out;
    std::chrono::steady_clock::time_point now{};
};

TEST_F(ProgressLineTest, AppearsAfterHalfASecondAtMostTenTimesASecondAndIsWipedAtTheEnd) {
    ProgressLine line = Line(true);
    now += 499ms;
    line.Update(1, 10, 1);
    EXPECT_EQ(out.str(), "");
    now += 1ms;
    line.Update(2, 10, 1);
    EXPECT_EQ(out.str(), "\r\x1b[KЗаполнение: 2 из 10 слов, заполнено 1");
    // At 99 ms after the last write update 3 is dropped; at 100 ms update 4 is written.
    now += 99ms;
    line.Update(3, 10, 2);
    EXPECT_EQ(out.str(), "\r\x1b[KЗаполнение: 2 из 10 слов, заполнено 1");
    now += 1ms;
    line.Update(4, 10, 3);
    line.Finish();
    EXPECT_EQ(out.str(),
              "\r\x1b[KЗаполнение: 2 из 10 слов, заполнено 1\r\x1b[KЗаполнение: 4 из 10 слов, заполнено 3\r\x1b[K");
}

TEST_F(ProgressLineTest, WritesNothingWhenNotShownOrWhenTheFillWasQuick) {
    ProgressLine hidden = Line(false);
    now += 10s;
    hidden.Update(1, 2, 1);
    hidden.Finish();
    ProgressLine quick = Line(true);
    quick.Update(1, 2, 1);
    quick.Finish();
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace verdan::batch
