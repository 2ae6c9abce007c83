// Files that someone sends a user to do harm: a named pipe, a device, a
// huge sparse file, a very long first line, named where a file of any kind
// is read. Each reader refuses them at once, naming the file, instead of
// waiting for ever or reading until memory runs out.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "core/ClueList.h"
#include "core/EditorField.h"
#include "core/Errors.h"
#include "core/Project.h"
#include "core/TemplateFile.h"
#include "core/TextFile.h"
#include "core/WordBase.h"
#include "tests/support/Refusal.h"
#include "tests/support/TempDir.h"
#include "tests/support/Watchdog.h"

namespace verdan {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr std::string_view kTemplate = "3\r\n2332\t1\t1\t\r\n1\t0\t0\t";
constexpr std::string_view kHeader = "a0\tb0\tc0\td0\te0\tf0\tg0\th0";
constexpr std::chrono::seconds kHang{10};

// A project of the example template; its Question.rtf is left to the case.
void WriteProject(const TempDir& dir, const fs::path& templateFile) {
    dir.Write("Main.cpr", TemplateLine(templateFile) + "\r\nFalse\r\n @ @ @\r\n @ 0 0");
}

struct Reader {
    const char* name;
    const char* hostileFile;  // where in the folder the hostile file goes
    std::function<void(const TempDir& dir)> read;
    const char* longLineRefusal;  // for a first line just within the limit; nullptr when it is read
    std::uintmax_t limit;
};

std::vector<Reader> Readers() {
    const FileLimits limits;
    return {
        {"main window's template reader", "t.shab",
         [](const TempDir& dir) {
             Grid g;
             ReadTemplate(dir / "t.shab", g);
         },
         "не является числом", limits.templateFile},
        {"editor's template reader", "t.shab",
         [](const TempDir& dir) {
             EditorField f;
             ReadEditorTemplate(dir / "t.shab", f);
         },
         "не является числом", limits.templateFile},
        {"section reader", "s.bs", [](const TempDir& dir) { ReadSectionFile(dir / "s.bs"); }, "число записей",
         16 << 20},
        {"section header reader", "s.bs",
         [](const TempDir& dir) {
             TBaseIndex index{};
             ReadBaseHeader(dir / "s.bs", index);
         },
         nullptr, 16 << 20},
        {"Def.txt reader", "Def.txt", [](const TempDir& dir) { ReadDefLines(dir / "Def.txt"); }, nullptr,
         limits.defFile},
        {"project reader", "Main.cpr", [](const TempDir& dir) { ReadProject(dir / "Main.cpr"); }, "не найден",
         limits.projectFile},
        {"project's clue file", "Question.rtf",
         [](const TempDir& dir) {
             WriteProject(dir, dir.Write("t.shab", kTemplate));
             ReadProject(dir / "Main.cpr");
         },
         nullptr, limits.clueFile},
        {"project's template", "t.shab",
         [](const TempDir& dir) {
             WriteProject(dir, dir / "t.shab");
             ReadProject(dir / "Main.cpr");
         },
         "не является числом", limits.templateFile},
    };
}

// The file's first line takes all but a few bytes of the reader's limit;
// the lines a well-formed file of its kind needs follow.
std::string LongFirstLine(const Reader& r) {
    std::string text(static_cast<size_t>(r.limit) - 64, '7');
    if (std::string_view(r.hostileFile) == "s.bs") text += "\r\n" + std::string(kHeader);
    if (std::string_view(r.hostileFile) == "Def.txt") text += "\r\nb\r\nc\r\nd";
    return text;
}

struct Hostile {
    const char* name;
    std::function<void(const fs::path& at)> make;
    const char* refusal;
};

const Hostile kHostile[] = {
    {"named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "не является обычным файлом"},
    {"/dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, "не является обычным файлом"},
    {"2 GB sparse file",
     [](const fs::path& at) {
         std::ofstream{at};
         fs::resize_file(at, std::uintmax_t(2) << 30);
     },
     "слишком велик: 2 147 483 648 байт, а допускается не более"},
};

TEST(HostileFiles, EveryReaderRefusesAPipeADeviceAndAHugeFileAtOnceNamingThem) {
    for (const Reader& r : Readers())
        for (const Hostile& h : kHostile) {
            SCOPED_TRACE(std::string(r.name) + ", " + h.name);
            TempDir dir;
            h.make(dir / r.hostileFile);
            const test::Watchdog watchdog(std::string(r.name) + " on a " + h.name, kHang);
            const std::string error = test::RefusalOf([&] { r.read(dir); });
            EXPECT_NE(error.find(h.refusal), std::string::npos) << error;
            EXPECT_NE(error.find((dir / r.hostileFile).string()), std::string::npos) << error;
        }
}

TEST(HostileFiles, AFirstLineAsLongAsTheLimitIsReadOnceAndRefusedByItsFormat) {
    for (const Reader& r : Readers()) {
        SCOPED_TRACE(r.name);
        TempDir dir;
        dir.Write(r.hostileFile, LongFirstLine(r));
        const test::Watchdog watchdog(std::string(r.name) + " on a long first line", kHang);
        const std::string error = test::RefusalOf([&] { r.read(dir); });
        if (r.longLineRefusal) {
            EXPECT_NE(error.find(r.longLineRefusal), std::string::npos) << error.substr(0, 300);
        } else {
            EXPECT_EQ(error, "");
        }
    }
}

}  // namespace
}  // namespace verdan
