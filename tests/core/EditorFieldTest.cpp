/*
 * Checks the template editor's field: placing and removing slots, alone or with their symmetric
 * images, and reading, writing and moving a whole template. A slot is first checked against the
 * neighbour rules and then written into the cell codes, which the marks have to follow. The tests
 * work with 1-based coordinates inside a border of empty cells. Refused placements, removals and
 * moves are compared with a copy taken before, since they must leave the field untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/EditorField.h"
#include "core/Errors.h"
#include "core/TemplateFile.h"
#include "tests/support/Refusal.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::RefusalOf;
using test::TempDir;

constexpr std::uint8_t H = kHorizontal;
constexpr std::uint8_t V = kVertical;

void Place(EditorField& f, std::uint8_t direction, int x, int y, int length) {
    // A fatal assertion leaves only this helper: the calling test is marked as failed but runs on.
    ASSERT_TRUE(PlaceSlot(f, direction, x, y, length)) << int(direction) << " at " << x << "," << y;
}

// A Shift+click: the slot that starts at (x, y), removed; nullopt when none starts there.
std::optional<bool> RemoveSlotAt(EditorField& f, int x, int y, const std::function<char()>& ask) {
    const auto slot = SlotStartingAt(f, x, y, ask);
    // An empty result also covers a double start for which no direction was chosen; false comes
    // only from RemoveSlot refusing.
    if (!slot) return std::nullopt;
    return RemoveSlot(f, slot->direction, x, y, slot->length);
}

// Marks must be 1 exactly where the code is positive, border included.
void ExpectMarksFollowCodes(const EditorField& f) {
    // The loops run from 0 to kEditorSize + 1 so that a stray write into the border is caught as
    // well.
    for (int x = 0; x <= kEditorSize + 1; ++x)
        for (int y = 0; y <= kEditorSize + 1; ++y)
            ASSERT_EQ(f.EditorMarks[x][y], f.EditorCodes[x][y] > 0 ? 1 : 0) << x << "," << y;
}

TEST(CheckPlacement, SlotMustEndWithinTheBody) {
    const EditorField f;
    // The last cell is start + length - 1 and may be at most 40: 32 + 9 - 1 = 40 fits, 33 + 9 - 1
    // = 41 doesn't. Lengths 1 and 10 are refused although there is room for them, and so are
    // starts on the border (0 or 41).
    const struct {
        std::uint8_t direction;
        int x, y, length;
        bool allowed;
    } cases[] = {
        {H, 32, 5, 9, true},  {H, 33, 5, 9, false},  {V, 5, 32, 9, true},   {V, 5, 33, 9, false},
        {H, 39, 40, 2, true}, {H, 40, 40, 2, false}, {V, 40, 40, 2, false}, {H, 1, 1, 2, true},
        {H, 0, 1, 2, false},  {H, 41, 1, 2, false},  {H, 1, 1, 1, false},   {H, 1, 1, 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckPlacement(f, c.direction, c.x, c.y, c.length), c.allowed)
            << int(c.direction) << " " << c.x << "," << c.y << " L" << c.length;
}

TEST(CheckPlacement, EachOfTheNeighbourRulesRefuses) {
    EditorField f;
    Place(f, H, 10, 10, 4);  // cells (10..13, 10)
    // A slot may share a cell with a crossing one but may not touch letters otherwise. The
    // vertical from (13, 10) shares the last letter and is allowed; the one from (14, 10) merely
    // stands beside it and is refused. Along the row, cells 7..9 run into the letter at 10,
    // whereas a start at 15 leaves cell 14 empty.
    const struct {
        const char* rule;
        std::uint8_t direction;
        int x, y, length;
        bool allowed;
    } cases[] = {
        {"cell after is a letter", H, 7, 10, 3, false},
        {"cell before is a letter", H, 14, 10, 3, false},
        {"separated by one cell", H, 15, 10, 3, true},
        {"new cell touches from the side", H, 11, 11, 3, false},
        {"new first cell touches from the side", V, 14, 10, 3, false},
        {"two existing cells in a row", H, 10, 10, 4, false},
        {"shorter slot over the same cells", H, 10, 10, 2, false},
        {"vertical crossing", V, 11, 8, 5, true},
        {"vertical starting on the slot", V, 13, 10, 3, true},
        {"vertical ending on the slot", V, 10, 7, 4, true},
        {"vertical ending just above", V, 12, 7, 3, false},
        {"vertical starting just below", V, 12, 11, 3, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckPlacement(f, c.direction, c.x, c.y, c.length), c.allowed) << c.rule;
}

TEST(CheckPlacement, SlotsAlongTheBorderReadOnlyTheBorder) {
    EditorField f;
    Place(f, H, 32, 40, 9);
    Place(f, V, 40, 1, 9);
    Place(f, V, 1, 32, 9);
    // A slot that ends at 40 has its following cell at 41. That cell exists and must stay 0, or
    // slots along the edge would be refused.
    EXPECT_EQ(f.EditorCodes[41][40], 0);
    EXPECT_EQ(f.EditorCodes[40][41], 0);
    EXPECT_FALSE(CheckPlacement(f, H, 33, 40, 8));  // cell before is a letter
    ExpectMarksFollowCodes(f);
}

TEST(PlaceSlot, CodesOfStartsCrossingsAndDoubleStarts) {
    EditorField f;
    Place(f, H, 3, 3, 5);
    // A start is coded as 20 + length for a horizontal slot and 30 + length for a vertical one, so
    // 25 is a horizontal of five. A plain letter is 1 and a crossing is 4.
    EXPECT_EQ(f.EditorCodes[3][3], 25);
    EXPECT_EQ(f.EditorCodes[7][3], 1);
    Place(f, V, 3, 3, 4);
    // A double start joins both codes, the horizontal one first: 25 and 34 give 25 * 100 + 34 =
    // 2534.
    EXPECT_EQ(f.EditorCodes[3][3], 2534);
    Place(f, V, 5, 1, 5);  // crosses the third cell
    EXPECT_EQ(f.EditorCodes[5][3], 4);
    EXPECT_EQ(f.EditorCodes[5][1], 35);
    Place(f, V, 7, 3, 2);  // starts on the last cell
    // The start code replaces the plain 1 of the horizontal's last cell. That the cell belongs to
    // both slots no longer shows in its code, so removal has to look at the neighbours.
    EXPECT_EQ(f.EditorCodes[7][3], 32);
    Place(f, H, 1, 5, 3);  // passes through the vertical's third cell
    EXPECT_EQ(f.EditorCodes[3][5], 4);
    ExpectMarksFollowCodes(f);

    EditorField g;
    Place(g, V, 4, 2, 6);
    Place(g, H, 4, 2, 3);  // the horizontal part comes first in a double start
    // The vertical was placed first, yet the result is 23 then 36, so the order of placing doesn't
    // affect the code.
    EXPECT_EQ(g.EditorCodes[4][2], 2336);
    Place(g, H, 3, 5, 4);  // crosses the vertical in its second cell
    EXPECT_EQ(g.EditorCodes[3][5], 24);
    EXPECT_EQ(g.EditorCodes[4][5], 4);
}

TEST(PlaceSlot, RefusedSlotChangesNothing) {
    EditorField f;
    Place(f, H, 10, 10, 4);
    const EditorField before = f;
    // The first slot would end at column 41, and the second lies directly under the existing one.
    // The byte comparison covers codes and marks together, so a half-written slot would show.
    EXPECT_FALSE(PlaceSlot(f, H, 33, 1, 9));
    EXPECT_FALSE(PlaceSlot(f, H, 11, 11, 3));
    EXPECT_EQ(std::memcmp(&before, &f, sizeof f), 0);
}

TEST(RemoveSlot, HorizontalStartingOnTheLastCellOfAVerticalTurnsBackToOne) {
    EditorField f;
    Place(f, V, 5, 2, 4);  // rows 2..5
    Place(f, H, 5, 5, 3);
    EXPECT_EQ(f.EditorCodes[5][5], 23);
    EXPECT_EQ(RemoveSlotAt(f, 5, 5, [] { return 'H'; }), std::optional<bool>(true));
    // The cell is still the last letter of the vertical in rows 2..5, so it drops from 23 to 1 and
    // not to 0; the cells that only the horizontal used are emptied.
    EXPECT_EQ(f.EditorCodes[5][5], 1);
    EXPECT_EQ(f.EditorCodes[6][5], 0);
    EXPECT_EQ(f.EditorCodes[7][5], 0);
    ExpectMarksFollowCodes(f);
}

TEST(RemoveSlot, DoubleStartAsksTheDirection) {
    // Removing one half of 2534 leaves the code of the other: 34 after 'H', 25 after 'V'. The
    // answer 0 stands for no choice and leaves the field as it was.
    const struct {
        char answer;
        std::optional<bool> result;
        std::int32_t first, horizontalSecond, verticalSecond;
    } cases[] = {
        {'H', true, 34, 0, 1},
        {'V', true, 25, 1, 0},
        {0, std::nullopt, 2534, 1, 1},
    };
    for (const auto& c : cases) {
        EditorField f;
        Place(f, H, 3, 3, 5);
        Place(f, V, 3, 3, 4);
        int asked = 0;
        // The comma expression counts the calls while returning the answer, which shows that the
        // question is put exactly once for each removal.
        EXPECT_EQ(RemoveSlotAt(f, 3, 3, [&] { return ++asked, c.answer; }), c.result) << c.answer;
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(f.EditorCodes[3][3], c.first) << c.answer;
        EXPECT_EQ(f.EditorCodes[4][3], c.horizontalSecond) << c.answer;
        EXPECT_EQ(f.EditorCodes[3][4], c.verticalSecond) << c.answer;
        ExpectMarksFollowCodes(f);
    }
}

TEST(RemoveSlot, CrossingsInNeighbouringCellsRefuseTheRemoval) {
    EditorField f;
    Place(f, H, 2, 5, 5);  // (2..6, 5)
    Place(f, V, 3, 3, 3);  // ends on (3, 5)
    Place(f, V, 4, 5, 3);  // starts on (4, 5)
    const EditorField before = f;
    // Without the horizontal, (3, 5) and (4, 5) would remain as letters of two verticals standing
    // side by side, which the placement rules forbid. The removal is therefore refused as a whole.
    EXPECT_EQ(RemoveSlotAt(f, 2, 5, [] { return 'H'; }), std::optional<bool>(false));
    EXPECT_EQ(std::memcmp(&before, &f, sizeof f), 0);
    // Each vertical can go; then the horizontal can.
    EXPECT_EQ(RemoveSlotAt(f, 4, 5, [] { return 'V'; }), std::optional<bool>(true));
    // The horizontal still runs through this cell, so the vertical's start code falls back to 1.
    EXPECT_EQ(f.EditorCodes[4][5], 1);
    EXPECT_EQ(RemoveSlotAt(f, 2, 5, [] { return 'H'; }), std::optional<bool>(true));
    EXPECT_EQ(f.EditorCodes[3][5], 1);
    EXPECT_EQ(f.EditorCodes[2][5], 0);
    ExpectMarksFollowCodes(f);
}

TEST(RemoveSlot, CellsThatStartNothingRemoveNothing) {
    EditorField f;
    Place(f, H, 2, 5, 5);
    Place(f, V, 4, 3, 5);
    const EditorField before = f;
    // In turn: an empty cell, a plain letter, a crossing and two border corners. The border ones
    // must be answered like the others and not treated as an error.
    for (const auto& [x, y] : {std::pair{1, 1}, {3, 5}, {4, 5}, {0, 0}, {41, 41}})
        EXPECT_EQ(RemoveSlotAt(f, x, y, [] { return 'H'; }), std::nullopt) << x << "," << y;
    EXPECT_EQ(std::memcmp(&before, &f, sizeof f), 0);
}

TEST(SlotImages, ImagesAboutTheCentreOfTheBox) {
    const TemplateBox box{3, 2, 17, 12};  // centre (10, 7)
    // The image starts where the mirrored last cell falls. Cells 4..8 in the box 3..17 become 3 +
    // 17 - 8 = 12 and on, and row 3 in the box 2..12 becomes 2 + 12 - 3 = 11. The given slot comes
    // first and equal images are listed once; the order matters, as the vectors are compared
    // element by element.
    const struct {
        SlotPlace slot;
        Symmetry symmetry;
        std::vector<SlotPlace> images;
    } cases[] = {
        {{H, 4, 3, 5}, Symmetry::None, {{H, 4, 3, 5}}},
        {{H, 4, 3, 5}, Symmetry::Central, {{H, 4, 3, 5}, {H, 12, 11, 5}}},
        {{H, 4, 3, 5}, Symmetry::Mirror, {{H, 4, 3, 5}, {H, 12, 3, 5}}},
        {{H, 4, 3, 5}, Symmetry::Both, {{H, 4, 3, 5}, {H, 12, 3, 5}, {H, 4, 11, 5}, {H, 12, 11, 5}}},
        {{V, 5, 4, 3}, Symmetry::Central, {{V, 5, 4, 3}, {V, 15, 8, 3}}},
        {{V, 5, 4, 3}, Symmetry::Both, {{V, 5, 4, 3}, {V, 15, 4, 3}, {V, 5, 8, 3}, {V, 15, 8, 3}}},
        // Slots through the centre are their own images.
        {{H, 8, 7, 5}, Symmetry::Both, {{H, 8, 7, 5}}},
        {{V, 10, 2, 9}, Symmetry::Mirror, {{V, 10, 2, 9}}},
        {{V, 10, 2, 9}, Symmetry::Central, {{V, 10, 2, 9}, {V, 10, 4, 9}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlotImages(c.slot, c.symmetry, box), c.images)
            << int(c.slot.direction) << " " << c.slot.x << "," << c.slot.y << " symmetry " << int(c.symmetry);
}

TEST(PlaceSymmetricSlot, TheFirstSlotAloneThenImagesAboutItsCentre) {
    EditorField f;
    ASSERT_TRUE(PlaceSymmetricSlot(f, Symmetry::Central, {H, 5, 5, 5}));  // box (5..9, 5): centre (7, 5)
    EXPECT_EQ(CountSlots(f), 1);
    ASSERT_TRUE(PlaceSymmetricSlot(f, Symmetry::Central, {V, 6, 3, 3}));
    // The images are taken about the box as it was before the click, centre (7, 5): column 6 goes
    // to 8 and rows 3..5 go to 5..7, which adds two slots at once.
    EXPECT_EQ(CountSlots(f), 3);
    EXPECT_EQ(f.EditorCodes[6][3], 33);
    EXPECT_EQ(f.EditorCodes[6][5], 4);
    // The image starts on a letter of the horizontal, so (8, 5) has the start code 33, while the
    // original ends on (6, 5) and makes a crossing, 4.
    EXPECT_EQ(f.EditorCodes[8][5], 33);
    EXPECT_EQ(f.EditorCodes[8][7], 1);
    EXPECT_EQ(TemplateBounds(f), (TemplateBox{5, 3, 9, 7}));  // the centre stays
    ExpectMarksFollowCodes(f);
}

// A 9 × 9 frame: centre (5, 5).
EditorField Frame() {
    EditorField f;
    // The slots share the corners: (1, 1) is a double start, and the opposite corner is the last
    // cell of two slots.
    for (const SlotPlace& s : std::vector<SlotPlace>{{H, 1, 1, 9}, {H, 1, 9, 9}, {V, 1, 1, 9}, {V, 9, 1, 9}})
        Place(f, s.direction, s.x, s.y, s.length);
    return f;
}

TEST(PlaceSymmetricSlot, AnImageTheRulesRefuseRefusesTheWhole) {
    EditorField f = Frame();
    const EditorField before = f;
    const SlotPlace slot{H, 3, 5, 4};  // its central image (4, 5) overlaps it
    EXPECT_TRUE(CheckPlacement(f, slot.direction, slot.x, slot.y, slot.length));
    // In the frame 1..9, cells 3..6 map to 10 - 6 = 4 up to 7 in the same row 5. Each slot would
    // fit alone, so the images have to be checked against one another and not only against the
    // field.
    EXPECT_FALSE(CheckSymmetricPlacement(f, Symmetry::Central, slot));
    EXPECT_FALSE(PlaceSymmetricSlot(f, Symmetry::Central, slot));
    EXPECT_EQ(std::memcmp(&before, &f, sizeof f), 0);
    EXPECT_TRUE(CheckSymmetricPlacement(f, Symmetry::None, slot));
    EXPECT_TRUE(CheckSymmetricPlacement(f, Symmetry::Mirror, {V, 3, 3, 3}));  // image at column 7
    // An image that leaves the field.
    EditorField edge;
    Place(edge, H, 1, 1, 3);
    EXPECT_TRUE(CheckPlacement(edge, V, 3, 1, 5));
    EXPECT_FALSE(PlaceSymmetricSlot(edge, Symmetry::Central, {V, 3, 1, 5}));  // image rows -3..1
    // The count of 1 shows that the slot itself wasn't left behind when its image was refused.
    EXPECT_EQ(CountSlots(edge), 1);
}

TEST(RemoveSymmetricSlot, RemovesTheImagesAndRefusesAsAWhole) {
    EditorField f = Frame();
    ASSERT_TRUE(PlaceSymmetricSlot(f, Symmetry::Central, {H, 3, 3, 5}));  // and (3, 7)
    EXPECT_TRUE(StartsSlot(f, {H, 3, 7, 5}));
    const EditorField symmetric = f;
    // Either slot of the pair can be named: 10 - 7 = 3 in both directions, so (3, 7) leads back to
    // (3, 3), and the field equals the bare frame again.
    EXPECT_TRUE(RemoveSymmetricSlot(f, Symmetry::Central, {H, 3, 7, 5}));
    EXPECT_EQ(f, Frame());

    // Two verticals crossing (3, 3)'s slot in neighbouring cells keep it,
    // and so its image as well.
    f = symmetric;
    Place(f, V, 4, 1, 3);
    Place(f, V, 5, 3, 3);
    const EditorField crossed = f;
    EXPECT_FALSE(RemoveSymmetricSlot(f, Symmetry::Central, {H, 3, 7, 5}));
    EXPECT_EQ(f, crossed);
    // Without symmetry only the named slot is examined, and nothing crosses the one at (3, 7).
    EXPECT_TRUE(RemoveSymmetricSlot(f, Symmetry::None, {H, 3, 7, 5}));
    EXPECT_FALSE(StartsSlot(f, {H, 3, 7, 5}));
    // An image that is no slot of the field is passed over; a slot that is
    // not in the field is not removed.
    EXPECT_FALSE(RemoveSymmetricSlot(f, Symmetry::Central, {H, 3, 7, 5}));
    // The new slot is shorter: cells 3..6 map to 4..7 in row 3. No slot of four starts at (4, 3),
    // so that image is passed over and the slot of five from (3, 3) stays.
    Place(f, H, 3, 7, 4);
    EXPECT_TRUE(RemoveSymmetricSlot(f, Symmetry::Central, {H, 3, 7, 4}));
    EXPECT_TRUE(StartsSlot(f, {H, 3, 3, 5}));
}

TEST(TemplateBounds, BoxOfTheLetterCells) {
    EditorField f;
    EXPECT_EQ(TemplateBounds(f), std::nullopt);
    Place(f, H, 7, 20, 4);
    Place(f, V, 9, 18, 9);
    // The sides come from different slots: columns 7 and 10 from the horizontal, rows 18 and 26
    // from the vertical.
    EXPECT_EQ(TemplateBounds(f), (TemplateBox{7, 18, 10, 26}));
}

// Columns 3..7, rows 5..6.
EditorField SmallTemplate() {
    EditorField f;
    PlaceSlot(f, H, 3, 5, 5);
    PlaceSlot(f, V, 3, 5, 2);
    return f;
}

// The first line is the width, then comes one line per row with a tab after every code, the last
// included, but no line end after the final row. The box alone is written, so the offset of
// columns 3..7 and rows 5..6 is lost.
constexpr std::string_view kSmallTemplateFile = "5\r\n2532\t1\t1\t1\t1\t\r\n1\t0\t0\t0\t0\t";

TEST(WriteTemplate, WritesTheBoxInTheTemplateLayout) {
    TempDir dir;
    WriteTemplate(SmallTemplate(), dir / "t.shab");
    EXPECT_EQ(test::ReadBytes(dir / "t.shab"), kSmallTemplateFile);
}

TEST(WriteTemplate, ReadingBackPutsTheBoxAtTheTopLeft) {
    TempDir dir;
    WriteTemplate(SmallTemplate(), dir / "t.shab");
    EditorField back;
    // A leftover code that reading must clear; if it stayed, the bounds below would stretch to
    // (20, 20).
    back.EditorCodes[20][20] = 1;
    ReadEditorTemplate(dir / "t.shab", back);
    EXPECT_EQ(TemplateBounds(back), (TemplateBox{1, 1, 5, 2}));
    EXPECT_EQ(back.EditorCodes[1][1], 2532);
    EXPECT_EQ(back.EditorCodes[5][1], 1);
    EXPECT_EQ(back.EditorCodes[1][2], 1);
    ExpectMarksFollowCodes(back);
    // Writing what was read gives the same bytes, so repeated saving doesn't alter a template.
    WriteTemplate(back, dir / "again.shab");
    EXPECT_EQ(test::ReadBytes(dir / "again.shab"), kSmallTemplateFile);
}

TEST(WriteTemplate, MainWindowReadsTheSameSlots) {
    EditorField f;
    Place(f, H, 4, 4, 9);
    Place(f, V, 4, 4, 6);
    Place(f, V, 8, 2, 7);
    Place(f, V, 12, 4, 3);
    Place(f, H, 6, 8, 4);
    TempDir dir;
    WriteTemplate(f, dir / "t.shab");
    Grid g;
    ReadTemplate(dir / "t.shab", g);
    SlotList slots;
    ExtractSlots(g, slots);
    // Positions count from 1 inside the box, whose corner is (4, 2) in the field: the vertical at
    // (8, 2) becomes column 5, row 1. Slots come row by row, and in a double start the vertical
    // precedes the horizontal. Entry 0 counts towards the size but isn't compared, nor is the last
    // number of each entry.
    const std::vector<TSlot> expected = {{0, 0, 0, 0, 0}, {5, 1, 7, V, 2}, {1, 3, 6, V, 2},
                                         {1, 3, 9, H, 4}, {9, 3, 3, V, 1}, {3, 7, 4, H, 2}};
    ASSERT_EQ(slots.Slots.size(), expected.size());
    for (size_t i = 1; i < expected.size(); ++i) {
        EXPECT_EQ(slots.Slots[i].Col, expected[i].Col) << i;
        EXPECT_EQ(slots.Slots[i].Row, expected[i].Row) << i;
        EXPECT_EQ(slots.Slots[i].Length, expected[i].Length) << i;
        EXPECT_EQ(slots.Slots[i].Direction, expected[i].Direction) << i;
    }
}

TEST(WriteTemplate, EmptyFieldIsRefusedAndNothingIsWritten) {
    TempDir dir;
    EXPECT_NE(RefusalOf([&] { WriteTemplate(EditorField{}, dir / "t.shab"); }).find("шаблон пуст"), std::string::npos);
    // The refusal comes before the file is created, so no empty file is left behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "t.shab"));
}

TEST(WriteTemplate, MoreThan254SlotsAreRefusedAndTheOldFileKept) {
    EditorField f;
    // Two-letter slots across every third column of the odd rows, 13 a row.
    for (int y = 1; y <= 39 && CountSlots(f) < kMaxSlots - 1; y += 2)
        for (int x = 1; x <= 37 && CountSlots(f) < kMaxSlots - 1; x += 3) Place(f, H, x, y, 2);
    // The loops stop at 253: 19 full rows of 13 are 247, and six more in row 39 end at column 17.
    // Column 34 is well clear of them and has a free cell below for the vertical added later.
    Place(f, H, 34, 39, 2);
    EXPECT_EQ(CountSlots(f), kMaxSlots);
    TempDir dir;
    const auto file = dir.Write("t.shab", "old");
    // Exactly 254 slots may still be written; an empty text means that nothing was refused.
    EXPECT_EQ(RefusalOf([&] { RequireWritableTemplate(f); }), "");

    Place(f, V, 34, 39, 2);  // a double start counts twice
    EXPECT_EQ(f.EditorCodes[34][39], 2232);
    EXPECT_EQ(CountSlots(f), kMaxSlots + 1);
    EXPECT_EQ(RefusalOf([&] { WriteTemplate(f, file); }),
              "Шаблон не сохранён: слов в нём 255, а программа работает не более чем с 254 словами.\r"
              "Удалите лишние слова.");
    // The count is checked before the file is touched, so the old contents survive.
    EXPECT_EQ(test::ReadBytes(file), "old");
}

TEST(WriteTemplate, MissingFolderIsReportedWithTheFileName) {
    TempDir dir;
    const auto file = dir / "none" / "t.shab";
    EXPECT_EQ(RefusalOf([&] { WriteTemplate(SmallTemplate(), file); }),
              "Не удается создать файл " + file.string() + ".\r     Возможно у вас нет прав доступа!");
}

// Failures that stop root too, so that the test runs where CI runs it.
TEST(WriteTemplate, AFileThatCannotBeReplacedIsKeptAndNamedInTheMessage) {
    using std::filesystem::perms;
    const struct {
        const char* name;
        // Each case sets up its own obstacle in a fresh folder and returns the path that
        // WriteTemplate is then given.
        std::function<std::filesystem::path(const TempDir&)> target;
        const char* kept;  // the old contents, nullptr for no old file
    } cases[] = {
        {"read-only file",
         [](const TempDir& dir) {
             const auto file = dir.Write("t.shab", "old");
             // Root can open a file whatever its write bits say, so under root the refusal depends
             // on the bits being looked at and not on the opening failing.
             std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
             return file;
         },
         "old"},
        {"a folder of that name", [](const TempDir& dir) { return dir.Write("t.shab/inside", "old").parent_path(); },
         nullptr},
        {"a missing folder", [](const TempDir& dir) { return dir / "none" / "t.shab"; }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = c.target(dir);
        const std::string error = RefusalOf([&] { WriteTemplate(SmallTemplate(), file); });
        EXPECT_EQ(error, "Не удается создать файл " + file.string() + ".\r     Возможно у вас нет прав доступа!");
        if (c.kept) {
            EXPECT_EQ(test::ReadBytes(file), c.kept);
        }
    }
}

TEST(ReadEditorTemplate, SkipsTheRestOfEachRowLine) {
    TempDir dir;
    // Once a row has its values, the rest of its line is dropped: 99 is no valid code, but it lies
    // beyond width 2 and is never judged. In the second case the row takes 22 from one line and 1
    // from the next. The word after the width is dropped in the same way.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"values beyond the width are ignored", "2\r\n22\t1\t99\t\r\n0\t0\t1234\r\n"},
        {"a short line takes the next line's values", "2\r\n22\r\n1\r\n0 0"},
        {"blank lines at the end add no row", "2 width\r\n22 1\r\n0 0\r\n\r\n  \r\n"},
    };
    for (const auto& c : cases) {
        EditorField f;
        ReadEditorTemplate(dir.Write("t.shab", c.text), f);
        EXPECT_EQ(TemplateBounds(f), (TemplateBox{1, 1, 2, 1})) << c.name;
        EXPECT_EQ(f.EditorCodes[1][1], 22) << c.name;
        EXPECT_EQ(f.EditorCodes[2][1], 1) << c.name;
        EXPECT_EQ(f.EditorCodes[3][1], 0) << c.name;
        ExpectMarksFollowCodes(f);
    }
}

TEST(ReadEditorTemplate, FilesOutsideTheFieldAreRefusedAndLeaveItEmpty) {
    TempDir dir;
    std::string tooTall = "2\r\n";
    for (int y = 1; y <= 41; ++y) tooTall += "0\t0\t\r\n";
    std::string fortyRows = "2\r\n";
    // The fortieth row holds a slot, so the check shows that the last allowed row is really read
    // and not just tolerated.
    for (int y = 1; y <= 40; ++y) fortyRows += y == 40 ? "22\t1\t" : "0\t0\t\r\n";
    {
        EditorField f;
        ReadEditorTemplate(dir.Write("ok.shab", fortyRows), f);
        EXPECT_EQ(f.EditorCodes[1][40], 22);
    }
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"width 41", "41\r\n0", "от 1 до 40"},
        {"width 0", "0\r\n22\t1\t", "от 1 до 40"},
        {"negative width", "-2\r\n22\t1\t", "от 1 до 40"},
        {"width 257", "257\r\n22\t1\t", "от 1 до 40"},
        {"width not a number", "x\r\n22\t1\t", "не является числом"},
        {"value not a number", "2\r\n22\t1a\t", "в строке 2 стоит значение, которое не является числом"},
        {"41 rows", tooTall, "больше 40 строк"},
        {"unknown code", "2\r\n22\t5\t", "код клетки 5"},
        {"negative code", "2\r\n22\t-1\t", "код клетки -1"},
        {"slot beyond the template", "2\r\n23\t1\t", "выходит за край"},
    };
    for (const auto& c : cases) {
        EditorField f;
        // The field starts with a letter in it, so finding it empty after a refusal proves that
        // reading cleared it and that no part of the bad file stayed.
        f.EditorCodes[1][1] = 22;
        f.EditorMarks[1][1] = 1;
        const std::string error = RefusalOf([&] { ReadEditorTemplate(dir.Write("bad.shab", c.text), f); });
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find("bad.shab"), std::string::npos) << c.name;
        EXPECT_EQ(TemplateBounds(f), std::nullopt) << c.name;
        ExpectMarksFollowCodes(f);
    }
    EditorField f;
    EXPECT_NE(RefusalOf([&] { ReadEditorTemplate(dir / "none.shab", f); }).find("none.shab"), std::string::npos);
}

TEST(DisplaceTemplate, MovesTheBoxToTheTarget) {
    EditorField f;
    Place(f, H, 1, 1, 9);
    Place(f, V, 10, 2, 2);
    EXPECT_EQ(TemplateBounds(f), (TemplateBox{1, 1, 10, 3}));
    EditorField stay = f;
    // Moving the box to where it already stands must not erase it, although source and target
    // cells coincide.
    DisplaceTemplate(stay, 1, 1);
    EXPECT_EQ(std::memcmp(&stay, &f, sizeof f), 0);

    DisplaceTemplate(f, 31, 38);  // 10 + 31 = 41, 3 + 38 = 41
    EXPECT_EQ(TemplateBounds(f), (TemplateBox{31, 38, 40, 40}));
    // The codes travel unchanged, as they hold lengths and no positions: 29 for the horizontal of
    // nine, 32 for the vertical of two, now at (40, 39).
    EXPECT_EQ(f.EditorCodes[31][38], 29);
    EXPECT_EQ(f.EditorCodes[40][39], 32);
    EXPECT_EQ(f.EditorCodes[1][1], 0);
    ExpectMarksFollowCodes(f);
}

TEST(DisplaceTemplate, RefusesByTheRightColumnAndBottomRowAndMovesNothing) {
    const std::string refusal =
        "          Нет возможности сдвинуть шаблон!\rНеобходимо уменьшить координаты стартовой точки.";
    EditorField wide;
    Place(wide, H, 1, 1, 9);
    Place(wide, V, 10, 2, 2);
    EditorField offset;  // columns 5..10, width 6
    Place(offset, H, 5, 3, 6);
    const struct {
        const char* name;
        EditorField field;
        int x, y;
    } cases[] = {
        {"columns 1..10 to 32", wide, 32, 1},
        {"rows 1..3 to 39", wide, 1, 39},
        {"columns 5..10 to 35", offset, 35, 1},
    };
    for (const auto& c : cases) {
        EditorField f = c.field;
        EXPECT_EQ(RefusalOf([&] { DisplaceTemplate(f, c.x, c.y); }), refusal) << c.name;
        EXPECT_EQ(std::memcmp(&c.field, &f, sizeof f), 0) << c.name;
    }
    EditorField empty;
    // An empty field has no box to move, so it gets a message of its own, even for the target (1,
    // 1).
    EXPECT_NE(RefusalOf([&] { DisplaceTemplate(empty, 1, 1); }).find("шаблон пуст"), std::string::npos);
}

}  // namespace
}  // namespace verdan
