// Every writer that replaces a user's file keeps the old file whole when the
// write fails half-way (here: the disk "fills up" after a few bytes), and
// leaves no temporary file behind.
#include <gtest/gtest.h>

#include <functional>

#include "core/AtomicFile.h"
#include "core/EditorField.h"
#include "core/Errors.h"
#include "core/Project.h"
#include "core/TemplateFile.h"
#include "core/WordBase.h"
#include "tests/support/DiskLimit.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::ReadBytes;
using test::TempDir;

constexpr std::string_view kTemplate = "3\r\n2332\t1\t1\t\r\n1\t0\t0\t";

size_t FileCount(const std::filesystem::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

SectionFile BigSection() {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) lines.push_back(std::string("\xC0\xC1\t\tquestion ") + std::to_string(i));
    TBaseIndex index{};
    BaseIndexAt(index, 2).count = 200;
    for (int L = 3; L <= kMaxWord; ++L) BaseIndexAt(index, L).start = 200;
    return SectionFile(index, lines);
}

EditorField BigField() {
    EditorField field;
    for (int y = 1; y <= 40; y += 2) PlaceSlot(field, kHorizontal, 1, y, 9);
    return field;
}

TEST(AtomicWrites, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    TempDir dir;
    const auto templateFile = dir.Write("t.shab", kTemplate);
    Grid grid;
    ReadTemplate(templateFile, grid);
    const std::vector<std::string> clues(100, "1. *clue line long enough to pass the limit*");
    PlayerChars player{};

    const struct {
        const char* name;
        const char* file;
        std::function<void(const std::filesystem::path&)> write;
    } writers[] = {
        {"plain file", "a.txt", [](const auto& f) { WriteFileAtomically(f, std::string(4096, 'x')); }},
        {"section", "General.bs", [](const auto& f) { WriteSectionFile(f, BigSection()); }},
        {"template", "new.shab", [](const auto& f) { WriteTemplate(BigField(), f); }},
        {"project", "Main.cpr",
         [&](const auto& f) { ExportProject(f.parent_path(), templateFile, grid, clues); }},
        {"game result", "Main.cpr", [&](const auto& f) { SaveGameResult(f, std::string(300, 'p') + ".shab", grid, player); }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        TempDir target;
        const auto file = target.Write(w.file, "old contents");
        const size_t files = FileCount(target.path());
        {
            test::FileSizeLimit full(64);
            EXPECT_THROW(w.write(file), UserError);
        }
        EXPECT_EQ(ReadBytes(file), "old contents");
        EXPECT_EQ(FileCount(target.path()), files);
        w.write(file);  // the same write goes through on a disk with room
        EXPECT_NE(ReadBytes(file), "old contents");
    }
}

}  // namespace
}  // namespace verdan
