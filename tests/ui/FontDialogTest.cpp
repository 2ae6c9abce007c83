#include <gtest/gtest.h>

#include <QFontDialog>
#include <QFontInfo>

#include "ui/platform/Dialogs.h"
#include "ui/platform/Fonts.h"

namespace {

// The clue memo's font (bold italic, in pixels, by a substituted family):
// the dialog must start on it, also with Qt's Russian texts installed
// (tests/ui/main.cpp installs them as the program does), so that OK without
// a change keeps it.
TEST(FontDialog, StartsOnTheMemoFontWithItsFace) {
    const QFont memo = platform::PixelFont(platform::kTimes, 16, true, true);
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(platform::FontDialogStart(memo));
    const QFont shown = dialog.currentFont();
    EXPECT_EQ(shown.family(), QFontInfo(memo).family());
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.italic());
    EXPECT_EQ(shown.pointSize(), QFontInfo(memo).pointSize());
}

}  // namespace
