// The window and verdan-batch write the same files for the same fill.
#include <QAction>

#include "core/Project.h"
#include "core/TextFile.h"
#include "render/Pictures.h"
#include "tests/support/BatchTool.h"
#include "tests/support/UiFixture.h"

namespace verdan::test {
namespace {

using platform::Script;

class BatchAgreement : public ProgramTest {};

TEST_F(BatchAgreement, TheToolWritesTheBytesTheWindowSaves) {
    // One record of each length used: every start draw gives the same fill,
    // so the window's clock seed cannot make the two differ.
    const std::filesystem::path section = dir.Write(
        "Base/General.bs", Cp("2\r\na1\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nКО\t\tНачало кота\r\nКОТ\t\tЗверь"));
    const std::filesystem::path templateFile = dir / "Templates/Mini.shab";
    Script script;
    Start();
    Open(templateFile, script);
    form().BuildClick();
    script.File(platform::FromPath(dir / "window"));
    form().SaveAs->trigger();
    script.File(platform::FromPath(dir / "project"));
    form().miExport->trigger();

    const ToolRun run =
        RunBatchTool({"fill", Arg(templateFile), "--section", Arg(section), "--out", Arg(dir / "tool")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* file : {kFreePictureName, kFillPictureName, kClueFileName})
        EXPECT_EQ(ReadBytes(dir / "tool" / file), ReadBytes(dir / "window" / file)) << file;
    for (const char* file : {kProjectFileName, kClueFileName})
        EXPECT_EQ(ReadBytes(dir / "tool" / file), ReadBytes(dir / "project" / file)) << file;
    EXPECT_TRUE(script.AllConsumed());
}

}  // namespace
}  // namespace verdan::test
