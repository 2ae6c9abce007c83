#include <gtest/gtest.h>

#include <set>

#include "core/ClueList.h"
#include "core/CompleteFill.h"
#include "core/EditorField.h"
#include "core/TemplateFile.h"
#include "core/TemplateGenerator.h"
#include "tests/support/ShippedTemplates.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

TEST(ShippedTemplates, LoadInBothWindowsAndAreWhatTheEditorWrites) {
    for (const auto& file : test::ShippedTemplates()) {
        SCOPED_TRACE(file.string());
        Grid grid;
        ASSERT_NO_THROW(ReadTemplate(file, grid));
        SlotList slots;
        ExtractSlots(grid, slots);
        EXPECT_GT(slots.SlotCount, 1);

        EditorField field;
        ASSERT_NO_THROW(ReadEditorTemplate(file, field));
        EXPECT_EQ(TemplateFileText(field), test::ReadBytes(file));
    }
}

// The library made with the template generator: "Симметричный <W>x<H> <kind>.shab".
std::vector<std::filesystem::path> GeneratedTemplates() {
    std::vector<std::filesystem::path> files;
    for (const auto& file : test::ShippedTemplates())
        if (file.filename().string().rfind("Симметричный ", 0) == 0) files.push_back(file);
    return files;
}

TEST(ShippedTemplates, TheGeneratedLibraryHoldsSymmetricGridsOf9x9To25x25AtEachDensity) {
    const auto files = GeneratedTemplates();
    EXPECT_GE(files.size(), 12u);
    std::set<std::string> kinds;
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        Grid grid;
        ReadTemplate(file, grid);
        const int w = grid.GridWidth, h = grid.GridHeight;
        EXPECT_TRUE(w >= 9 && w <= 25 && h >= 9 && h <= 25) << w << "x" << h;
        const std::string name = file.stem().string();
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        ASSERT_EQ(name.rfind("Симметричный " + size + " ", 0), 0u) << name;
        kinds.insert(name.substr(name.rfind(' ') + 1));
        for (int y = 1; y <= h; ++y)
            for (int x = 1; x <= w; ++x)
                ASSERT_EQ(IsLetterCode(grid.GridCodes[x][y]), IsLetterCode(grid.GridCodes[w + 1 - x][h + 1 - y]))
                    << x << "," << y;
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"редкий", "средний", "плотный"}));
}

// The complete fill of every generated template from one section, seeds 1
// to 20, each search stopped after a fixed number of steps (no clock: these
// fills take a few hundred steps, the limit is many times that).
class GeneratedTemplatesFill : public ::testing::TestWithParam<const char*> {};

TEST_P(GeneratedTemplatesFill, EveryTemplateFillsWholeInEachOf20Seeds) {
    constexpr int kPolls = 200;
    const SectionFile section = ReadSectionFile(SectionFilePath(".", GetParam()));
    for (const auto& file : GeneratedTemplates()) {
        ProgramState loaded;
        ReadTemplate(file, loaded.grid);
        ExtractSlots(loaded.grid, loaded.slotList);
        OrderSlots(loaded.slotList);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            ProgramState state = loaded;
            int polls = 0;
            CompleteFillOptions options;
            options.seed = seed;
            options.stopRequested = [&polls] { return ++polls > kPolls; };
            FillTemplateComplete(state, section, std::vector<std::string>(kDefLineCount), options);
            EXPECT_EQ(state.FilledCount, state.slotList.SlotCount - 1) << file.filename().string() << ", seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySection, GeneratedTemplatesFill,
                         ::testing::Values(kSections[0].name, kSections[1].name, kSections[2].name, kSections[3].name,
                                           kSections[4].name, kSections[5].name, kSections[6].name),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace verdan
