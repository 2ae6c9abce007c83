#pragma once
// The template editor's field: 40 × 40 body cells indexed [column][row],
// 1-based, with index 0 and 41 as a border that never holds a letter cell,
// so every neighbour of a body cell can be read without bound tests. The
// rules of placing and removing slots, the template's box, moving it, and
// the editor's writer and reader of template files.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Slots.h"
#include "core/TextFile.h"

namespace verdan {

constexpr int kEditorSize = 40;

struct EditorField {
    std::int32_t EditorCodes[kEditorSize + 2][kEditorSize + 2];
    // 1 where the cell is drawn as a letter cell: exactly where the code is positive.
    std::uint8_t EditorMarks[kEditorSize + 2][kEditorSize + 2];

    EditorField() { Clear(); }
    // The model part of ClearEditorGrid: every code and mark of 0..41 × 0..41 is 0.
    void Clear();
    bool IsLetterCell(int x, int y) const { return EditorCodes[x][y] != 0; }
    bool operator==(const EditorField&) const = default;
};

inline bool InEditorBody(int x, int y) { return x >= 1 && y >= 1 && x <= kEditorSize && y <= kEditorSize; }

// The five placement checks for a slot of `length` (2..9) letters whose first
// cell is (x, y), `direction` kHorizontal or kVertical. False also for a
// first cell outside the body.
bool CheckPlacement(const EditorField& field, std::uint8_t direction, int x, int y, int length);

// Lays the slot into the field with its code updates. Refuses (false, field
// unchanged) a slot that CheckPlacement refuses.
bool PlaceSlot(EditorField& field, std::uint8_t direction, int x, int y, int length);

// Removes the slot of `length` letters starting at (x, y). False (field
// unchanged) when two neighbouring cells along it are both crossed or start
// slots of the other direction, or when it would run beyond the body.
bool RemoveSlot(EditorField& field, std::uint8_t direction, int x, int y, int length);

struct SlotStart {
    std::uint8_t direction;
    int length;
};

// The slot that starts at (x, y), the one a Shift+click there removes; for a
// cell where slots of both directions start, `askDirection` answers 'H' or
// 'V' (anything else: none). nullopt also for a cell that starts no slot.
std::optional<SlotStart> SlotStartingAt(const EditorField& field, int x, int y,
                                        const std::function<char()>& askDirection);

// The smallest rectangle of body cells holding every cell with a code above 0.
struct TemplateBox {
    std::uint8_t LeftCol = 0;
    std::uint8_t TopRow = 0;
    std::uint8_t RightCol = 0;
    std::uint8_t BottomRow = 0;
    bool operator==(const TemplateBox&) const = default;
};

// nullopt when the field holds no letter cell.
std::optional<TemplateBox> TemplateBounds(const EditorField& field);

// Symmetric drawing: a slot has images about the centre of a box. Central:
// turned by 180 degrees; mirror: left and right exchanged; both: mirrored
// left-right and top-bottom, which includes the turn.
enum class Symmetry : std::uint8_t { None, Central, Mirror, Both };

struct SlotPlace {
    std::uint8_t direction;  // kHorizontal or kVertical
    int x;                   // the first cell
    int y;
    int length;
    bool operator==(const SlotPlace&) const = default;
};

// The slot, then its images in `box`, each once (a slot may be its own image).
std::vector<SlotPlace> SlotImages(const SlotPlace& slot, Symmetry symmetry, const TemplateBox& box);

// PlaceSlot of every slot in turn, or of none (false, field unchanged) when
// the rules refuse one of them on the field as the others left it.
bool PlaceSlots(EditorField& field, const std::vector<SlotPlace>& slots);

// True when a slot of this direction and length starts at its first cell.
bool StartsSlot(const EditorField& field, const SlotPlace& slot);

// The slots a placement of `slot` lays: the slot and its images about the
// centre of the template's box as it stands; on an empty field the slot
// alone. A template drawn this way keeps its centre.
std::vector<SlotPlace> SymmetricPlacement(const EditorField& field, Symmetry symmetry, const SlotPlace& slot);

// The placement of SymmetricPlacement, all or nothing; CheckSymmetricPlacement
// says whether it would succeed, without changing the field.
bool PlaceSymmetricSlot(EditorField& field, Symmetry symmetry, const SlotPlace& slot);
bool CheckSymmetricPlacement(const EditorField& field, Symmetry symmetry, const SlotPlace& slot);

// Removes the slot (which must start a slot of the field) and those of its
// images about the centre of the template's box that the field holds as
// slots; all or nothing (false, field unchanged) when RemoveSlot refuses one.
bool RemoveSymmetricSlot(EditorField& field, Symmetry symmetry, const SlotPlace& slot);

// TemplateBounds of a field that must hold a template; throws UserError when it is empty.
TemplateBox RequireTemplateBounds(const EditorField& field);

// The number of slots drawn: one per start, two per double start.
int CountSlots(const EditorField& field);

// The slot count past the limit, as the editor warns when a placement passes it.
std::string TooManySlotsWarning(int slots);

// TemplateBounds of a field that the main window will open: throws UserError
// when it is empty or holds more than kMaxSlots slots.
TemplateBox RequireWritableTemplate(const EditorField& field);

// The bytes of the template file of the field's box (the template file
// layout); refused as by RequireWritableTemplate.
std::string TemplateFileText(const EditorField& field);

// Writes the template file, replacing the old one atomically. Throws
// UserError for a field RequireWritableTemplate refuses or a file that
// cannot be written.
void WriteTemplate(const EditorField& field, const std::filesystem::path& file);

// The editor's reader: W from line 1, then one row per line, W values each,
// the rest of the line skipped. Refuses (UserError, field left cleared) a
// width outside 1..40, more than 40 rows, a last row cut short, a value that
// is not an integer, a code outside the cell code table, a slot running
// beyond the template and a file that InputFile refuses.
void ReadEditorTemplate(const std::filesystem::path& file, EditorField& field, const FileLimits& limits = {});

// Moves the template so that its box's top-left cell lands on (newX, newY).
// Throws UserError (nothing moves) when RightCol + newX > 41 or
// BottomRow + newY > 41, and for an empty field.
void DisplaceTemplate(EditorField& field, int newX, int newY);

}  // namespace verdan
