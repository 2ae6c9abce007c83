// The progress dialog of quick work: shown only once the work takes long.
#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QWidget>

#include "ui/platform/SlowWorkProgress.h"

namespace {

TEST(SlowWorkProgress, AppearsOnlyOnceTheWorkHasTakenLongerThanItsDelayAndShowsTheLastStep) {
    QWidget parent;
    {
        platform::SlowWorkProgress quick(&parent, "Экспорт в PDF", 60000);
        quick.Step("Вёрстка страницы 1...");
        EXPECT_FALSE(quick.Shown());
        EXPECT_EQ(parent.findChild<QProgressDialog*>(), nullptr);
    }
    platform::SlowWorkProgress slow(&parent, "Экспорт в PDF", 0);
    slow.Step("Вёрстка страницы 1...");
    slow.Step("Вёрстка страницы 2...");
    ASSERT_TRUE(slow.Shown());
    const auto* dialog = parent.findChild<QProgressDialog*>("SlowWorkProgress");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Экспорт в PDF");
    EXPECT_EQ(dialog->labelText(), "Вёрстка страницы 2...");
}

}  // namespace
