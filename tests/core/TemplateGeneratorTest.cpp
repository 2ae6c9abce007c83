/*
 * Checks generated templates against the rules of the template model instead of against stored
 * layouts. ExpectTemplateHoldsTheRules is the shared judge: it reads the text back, redraws the
 * pattern of letter cells, and checks crossings, connection and symmetry. The tests run it over a
 * range of requests and also compare repeated seeds, averages by density, refusal messages and the
 * effect of an acceptance callback, which can turn layouts down until one suits. SlotsOf and
 * ConnectedParts reduce a grid to plain values for these comparisons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/CompleteFill.h"
#include "core/Errors.h"
#include "core/ShapeTemplate.h"
#include "core/Slots.h"
#include "core/TemplateFile.h"
#include "core/TemplateGenerator.h"
#include "tests/support/LetterShapes.h"
#include "tests/support/Refusal.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::RefusalOf;

// Slots are numbered from 1 and SlotCount is one more than their number, hence the loop bound here
// and the "SlotCount - 1" elsewhere. Only direction, start and length are kept, so two grids
// compare equal when their words lie in the same places.
std::vector<SlotPlace> SlotsOf(const Grid& grid) {
    SlotList list;
    ExtractSlots(grid, list);
    std::vector<SlotPlace> slots;
    for (int i = 1; i < list.SlotCount; ++i) {
        const TSlot& s = list.Slots[i];
        slots.push_back({s.Direction, s.Col, s.Row, s.Length});
    }
    return slots;
}

using test::ShapeOf;

// Counts the groups of letter cells joined by their sides. Each letter cell not yet seen starts a
// new group, and a stack then spreads from it to its neighbours until the group is exhausted.
// Cells touching only at a corner belong to different groups.
int ConnectedParts(const Grid& grid) {
    std::set<std::pair<int, int>> seen;
    int parts = 0;
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x) {
            if (!IsLetterCode(grid.GridCodes[x][y]) || seen.count({x, y})) continue;
            ++parts;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen.insert({x, y});
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                // InTemplate comes first because it guards the array access. A cell is marked as
                // seen when it is pushed, so it cannot enter the stack twice.
                for (const auto& [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}})
                    if (grid.InTemplate(nx, ny) && IsLetterCode(grid.GridCodes[nx][ny]) && seen.insert({nx, ny}).second)
                        stack.push_back({nx, ny});
            }
        }
    return parts;
}

// Everything a generated template must be, whatever was asked.
void ExpectTemplateHoldsTheRules(const TemplateRequest& r, const GeneratedTemplate& t) {
    // A failed ASSERT leaves only this helper, not the calling test. Stopping here matters because
    // the symmetry loops run to the requested size and not to that of the grid.
    ASSERT_EQ(t.grid.GridWidth, r.width);
    ASSERT_EQ(t.grid.GridHeight, r.height);
    Grid read;
    // Grid, text and field must describe one template: the text reads back to the same slots, and
    // the field writes out to the same text.
    ParseTemplate(t.text, "", read);
    EXPECT_EQ(SlotsOf(read), SlotsOf(t.grid));
    EXPECT_EQ(TemplateFileText(t.field), t.text);

    // The runs of letter cells, drawn again with the editor's rules, are
    // exactly these slots: no word side by side with another, none longer
    // than 9, no lone letter cell, at most 254 slots.
    const ShapedTemplate redrawn = TemplateOfShape(ShapeOf(t.grid));
    EXPECT_EQ(redrawn.problem, "");
    EXPECT_EQ(redrawn.text, t.text);

    SlotList list;
    ExtractSlots(t.grid, list);
    EXPECT_GE(list.SlotCount - 1, 2);
    for (int i = 1; i < list.SlotCount; ++i) EXPECT_GE(list.Slots[i].Crossings, 1) << "slot " << i;
    EXPECT_EQ(ConnectedParts(t.grid), 1);

    // The slots are the runs of letter cells, so a symmetric pattern of
    // letter cells is a symmetric set of slots.
    const auto letter = [&t](int x, int y) { return IsLetterCode(t.grid.GridCodes[x][y]); };
    // Both asks for the two checks together. In a 15x15 grid the half turn pairs (1, 2) with (15,
    // 14), and the mirror pairs it with (15, 2); the middle column is its own mirror image.
    const bool turns = r.symmetry == Symmetry::Central || r.symmetry == Symmetry::Both;
    const bool mirrors = r.symmetry == Symmetry::Mirror || r.symmetry == Symmetry::Both;
    for (int y = 1; y <= r.height; ++y)
        for (int x = 1; x <= r.width; ++x) {
            if (turns) {
                ASSERT_EQ(letter(x, y), letter(r.width + 1 - x, r.height + 1 - y)) << x << "," << y;
            }
            if (mirrors) {
                ASSERT_EQ(letter(x, y), letter(r.width + 1 - x, y)) << x << "," << y;
            }
        }
}

TEST(TemplateGenerator, EveryRequestGivesATemplateOfTheRulesAndTheSameBytesAgain) {
    const Symmetry symmetries[] = {Symmetry::None, Symmetry::Central, Symmetry::Mirror, Symmetry::Both};
    const TemplateDensity densities[] = {TemplateDensity::Low, TemplateDensity::Medium, TemplateDensity::High};
    const std::pair<int, int> sizes[] = {{3, 3}, {4, 7}, {9, 9}, {15, 15}, {14, 10}, {25, 25}, {40, 40}, {40, 5}};
    for (const auto& [width, height] : sizes)
        for (const Symmetry symmetry : symmetries)
            for (const TemplateDensity density : densities) {
                // Eight sizes, four symmetries and three densities make 96 requests. The seed is
                // computed from the request, starting from 15015 for 15x15 or 40005 for 40x5, so a
                // failure comes back on the next run.
                const std::uint64_t seed =
                    static_cast<std::uint64_t>(width * 1000 + height) + int(symmetry) * 7 + int(density);
                const TemplateRequest r{width, height, symmetry, density, seed};
                SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " symmetry " +
                             std::to_string(int(symmetry)) + " density " + std::to_string(int(density)) + " seed " +
                             std::to_string(seed));
                const GeneratedTemplate t = GenerateTemplate(r);
                ExpectTemplateHoldsTheRules(r, t);
                EXPECT_EQ(GenerateTemplate(r).text, t.text);
            }
}

TEST(TemplateGenerator, SeedsGiveDifferentTemplates) {
    std::set<std::string> texts;
    for (std::uint64_t seed = 1; seed <= 10; ++seed)
        texts.insert(GenerateTemplate({15, 15, Symmetry::Central, TemplateDensity::Medium, seed}).text);
    // The set drops equal texts, so a size of 10 means that no two seeds gave the same template.
    EXPECT_EQ(texts.size(), 10u);
}

TEST(TemplateGenerator, DensityRaisesTheShareOfLettersAndOfCrossings) {
    const TemplateDensity densities[] = {TemplateDensity::Low, TemplateDensity::Medium, TemplateDensity::High};
    std::vector<TemplateShares> mean;
    for (const TemplateDensity density : densities) {
        TemplateShares sum;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const TemplateShares s = SharesOf(GenerateTemplate({15, 15, Symmetry::Central, density, seed}).grid);
            // Dividing every addend by 20 leaves the mean in sum. The comparisons are between
            // means because one layout says little about its density; the margin of 0.04 is four
            // hundredths of the share itself.
            sum.letters += s.letters / 20;
            sum.crossed += s.crossed / 20;
        }
        mean.push_back(sum);
    }
    EXPECT_LT(mean[0].letters + 0.04, mean[1].letters);
    EXPECT_LT(mean[1].letters + 0.04, mean[2].letters);
    EXPECT_LT(mean[0].crossed + 0.04, mean[2].crossed);
}

TEST(TemplateGenerator, RefusedSizesAreNamedInTheMessage) {
    const std::pair<int, int> refused[] = {{2, 15}, {15, 2}, {41, 10}, {10, 41}, {0, 0}, {-3, 5}};
    for (const auto& [width, height] : refused) {
        const TemplateRequest r{width, height, Symmetry::Central, TemplateDensity::Medium, 1};
        const std::string message = RefusalOf([&] { GenerateTemplate(r); });
        // The request check and the generator must give the same message. If the check found no
        // problem, "accepted" takes its place and the comparison fails readably.
        EXPECT_EQ(message, TemplateRequestProblem(r).value_or("accepted"));
        EXPECT_NE(message.find(std::to_string(width) + " на " + std::to_string(height)), std::string::npos) << message;
        EXPECT_NE(message.find("от 3 до 40"), std::string::npos) << message;
    }
    // Both limits are allowed themselves: 3 on one side and 40 on the other.
    EXPECT_EQ(TemplateRequestProblem({3, 40}), std::nullopt);
}

TEST(TemplateGenerator, AcceptanceChoosesAmongLayoutsAndItsRefusalIsTold) {
    const TemplateRequest r{11, 11, Symmetry::Central, TemplateDensity::Medium, 5};
    std::vector<std::vector<SlotPlace>> offered;
    // The callback records each layout it is shown and accepts the third, so the result must be
    // offered[2] and no fourth layout may be asked for.
    const GeneratedTemplate third = GenerateTemplate(r, [&](const Grid& grid) {
        offered.push_back(SlotsOf(grid));
        return offered.size() == 3;
    });
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(SlotsOf(third.grid), offered[2]);
    // The first layout offered is the one the same seed gives without a callback, so asking for
    // acceptance does not disturb what a seed stands for.
    EXPECT_EQ(offered[0], SlotsOf(GenerateTemplate(r).grid));
    EXPECT_NE(offered[0], offered[2]);
    ExpectTemplateHoldsTheRules(r, third);

    // A callback that never accepts must end in a refusal, which means the generator gives up
    // after a limited number of layouts.
    const std::string message = RefusalOf([&] { GenerateTemplate(r, [](const Grid&) { return false; }); });
    EXPECT_NE(message.find("11x11"), std::string::npos) << message;
    EXPECT_NE(message.find("заполнялся бы целиком"), std::string::npos) << message;
}

// A section of a few words of five letters: nothing larger than a frame fills from it.
SectionFile TinySection() {
    std::vector<std::string> lines;
    for (const char* word : {"КАРТА", "АРКАН", "НАРОД", "ТАРАН", "ДОСКА", "АВТОР"})
        lines.push_back(test::Cp(word) + "\t\t" + test::Cp("Вопрос"));
    TBaseIndex index{};
    // The six words are the records from 0 on for length 5. The other lengths keep a count of 0,
    // so a slot of any other length has no candidate.
    BaseIndexAt(index, 5) = {0, static_cast<std::int32_t>(lines.size())};
    return SectionFile(index, lines);
}

TEST(TemplateGenerator, CompleteFillAcceptanceTakesOnlyWhatTheSectionFillsWhole) {
    // The path is relative, so the test has to run in a folder that contains Base.
    const SectionFile general = ReadSectionFile("Base/General.bs");
    for (const TemplateDensity density : {TemplateDensity::Low, TemplateDensity::High}) {
        const TemplateRequest r{15, 15, Symmetry::Central, density, 3};
        // The layout accepted for this section and seed is filled again below with the same
        // section and seed. The slots must be extracted and ordered before the fill, and then
        // every one of them has to be filled.
        const GeneratedTemplate t = GenerateTemplate(r, CompleteFillAcceptance(general, r.seed));
        ProgramState state;
        state.grid = t.grid;
        ExtractSlots(state.grid, state.slotList);
        OrderSlots(state.slotList);
        CompleteFillOptions options;
        options.seed = r.seed;
        FillTemplateComplete(state, general, std::vector<std::string>(4), options);
        EXPECT_EQ(state.FilledCount, state.slotList.SlotCount - 1);
    }
    const std::string message = RefusalOf([] {
        GenerateTemplate({9, 9, Symmetry::Central, TemplateDensity::Medium, 1},
                         CompleteFillAcceptance(TinySection(), 1));
    });
    EXPECT_NE(message.find("заполнялся бы целиком"), std::string::npos) << message;
}

}  // namespace
}  // namespace verdan
