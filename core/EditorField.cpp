#include "core/EditorField.h"

#include <algorithm>

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/IntegerStream.h"
#include "core/TemplateFile.h"
#include "core/TextFile.h"
#include "core/WordBase.h"

namespace verdan {
namespace {

// The step from one cell of a slot to the next (SlotCellX/Y walk along it);
// the side neighbours of a cell lie the step (dy, dx) away on either side.
struct Axis {
    int dx;
    int dy;
};

Axis AxisOf(std::uint8_t direction) { return direction == kHorizontal ? Axis{1, 0} : Axis{0, 1}; }

bool IsStartOf(std::uint8_t direction, std::int32_t code) {
    return direction == kHorizontal ? code >= 22 && code <= 29 : code >= 32 && code <= 39;
}

// The first cell is in the body and the last one is too.
bool FitsInBody(std::uint8_t direction, int x, int y, int length) {
    return InEditorBody(x, y) && length >= kMinWord && length <= kMaxWord &&
           (direction == kHorizontal ? x : y) + length <= kEditorSize + 1;
}

bool HasLetterSideNeighbour(const EditorField& f, Axis a, int x, int y) {
    return f.IsLetterCell(x + a.dy, y + a.dx) || f.IsLetterCell(x - a.dy, y - a.dx);
}

void SetCell(EditorField& f, int x, int y, std::int32_t code) {
    f.EditorCodes[x][y] = code;
    f.EditorMarks[x][y] = code > 0 ? 1 : 0;
}

std::int32_t FirstCellCodeAfterPlacing(std::uint8_t direction, std::int32_t old, int length) {
    if (direction == kHorizontal) return IsStartOf(kVertical, old) ? (20 + length) * 100 + old : 20 + length;
    return IsStartOf(kHorizontal, old) ? old * 100 + 30 + length : 30 + length;
}

std::int32_t FirstCellCodeAfterRemoving(std::uint8_t direction, std::int32_t old, bool sideIsLetter) {
    if (IsStartOf(direction, old)) return sideIsLetter ? 1 : 0;
    if (IsDoubleStart(old)) return direction == kHorizontal ? old % 100 : old / 100;
    return old;
}

// Two neighbouring cells along the slot that both belong to a slot of the
// other direction too (crossed or starting one), from the first cell when
// its side cell is a letter cell, else from the second.
bool HasNeighbouringCrossings(const EditorField& f, std::uint8_t direction, int x, int y, int length,
                              bool sideIsLetter) {
    auto crossed = [&](int i) { return f.EditorCodes[SlotCellX(direction, x, i)][SlotCellY(direction, y, i)] > 1; };
    for (int i = sideIsLetter ? 0 : 1; i + 1 < length; ++i)
        if (crossed(i) && crossed(i + 1)) return true;
    return false;
}

[[noreturn]] void RefuseRead(EditorField& field, const std::filesystem::path& file, const std::string& why) {
    field.Clear();
    throw NotATemplateError(file, why);
}

// The rows of the editor's reader, each W values and then the rest of its
// line skipped, into `rows` (cells 1..W × 1..GridHeight).
void ReadRows(IntegerStream& in, int width, Grid& rows, EditorField& field, const std::filesystem::path& file) {
    int y = 0;
    while (!in.OnlyBlanksRemain()) {
        if (++y > kEditorSize) RefuseRead(field, file, kTooManyRowsProblem);
        for (int x = 1; x <= width; ++x) {
            if (x > 1 && in.OnlyBlanksRemain()) RefuseRead(field, file, ShortRowProblem(in.Line(), width));
            const auto value = in.Next();
            if (const auto why = CellCodeProblem(value, in.Line())) RefuseRead(field, file, *why);
            rows.GridCodes[x][y] = static_cast<std::int32_t>(*value);
        }
        in.SkipRestOfLine();
    }
    rows.GridWidth = static_cast<std::uint8_t>(width);
    rows.GridHeight = static_cast<std::uint8_t>(y);
}

}  // namespace

void EditorField::Clear() {
    for (int x = 0; x <= kEditorSize + 1; ++x)
        for (int y = 0; y <= kEditorSize + 1; ++y) {
            EditorCodes[x][y] = 0;
            EditorMarks[x][y] = 0;
        }
}

bool CheckPlacement(const EditorField& f, std::uint8_t direction, int x, int y, int length) {
    if (!FitsInBody(direction, x, y, length)) return false;
    const Axis a = AxisOf(direction);
    auto letterCell = [&](int i) { return f.IsLetterCell(SlotCellX(direction, x, i), SlotCellY(direction, y, i)); };
    if (letterCell(length) || letterCell(-1)) return false;
    for (int i = 0; i < length; ++i) {
        if (!letterCell(i)) {
            if (HasLetterSideNeighbour(f, a, SlotCellX(direction, x, i), SlotCellY(direction, y, i))) return false;
        } else if (i > 0 && letterCell(i - 1)) {
            return false;
        }
    }
    return true;
}

bool PlaceSlot(EditorField& f, std::uint8_t direction, int x, int y, int length) {
    if (!CheckPlacement(f, direction, x, y, length)) return false;
    SetCell(f, x, y, FirstCellCodeAfterPlacing(direction, f.EditorCodes[x][y], length));
    for (int i = 1; i < length; ++i) {
        const int cx = SlotCellX(direction, x, i), cy = SlotCellY(direction, y, i);
        const std::int32_t old = f.EditorCodes[cx][cy];
        SetCell(f, cx, cy, old == 0 ? 1 : old == 1 ? 4 : old);
    }
    return true;
}

bool RemoveSlot(EditorField& f, std::uint8_t direction, int x, int y, int length) {
    if (!FitsInBody(direction, x, y, length)) return false;
    const Axis a = AxisOf(direction);
    const bool sideIsLetter = f.IsLetterCell(x - a.dy, y - a.dx);
    if (HasNeighbouringCrossings(f, direction, x, y, length, sideIsLetter)) return false;
    SetCell(f, x, y, FirstCellCodeAfterRemoving(direction, f.EditorCodes[x][y], sideIsLetter));
    for (int i = 1; i < length; ++i) {
        const int cx = SlotCellX(direction, x, i), cy = SlotCellY(direction, y, i);
        const std::int32_t old = f.EditorCodes[cx][cy];
        SetCell(f, cx, cy, old == 1 ? 0 : old == 4 ? 1 : old);
    }
    return true;
}

std::optional<SlotStart> SlotStartingAt(const EditorField& f, int x, int y, const std::function<char()>& askDirection) {
    if (!InEditorBody(x, y)) return std::nullopt;
    const std::int32_t code = f.EditorCodes[x][y];
    if (IsStartOf(kHorizontal, code)) return SlotStart{kHorizontal, code % 10};
    if (IsStartOf(kVertical, code)) return SlotStart{kVertical, code % 10};
    if (!IsDoubleStart(code)) return std::nullopt;
    switch (askDirection()) {
        case 'H': return SlotStart{kHorizontal, (code / 100) % 10};
        case 'V': return SlotStart{kVertical, code % 10};
        default: return std::nullopt;
    }
}

std::optional<TemplateBox> TemplateBounds(const EditorField& f) {
    std::optional<TemplateBox> box;
    for (int y = 1; y <= kEditorSize; ++y)
        for (int x = 1; x <= kEditorSize; ++x) {
            if (f.EditorCodes[x][y] <= 0) continue;
            const auto cx = static_cast<std::uint8_t>(x), cy = static_cast<std::uint8_t>(y);
            if (!box) box = TemplateBox{cx, cy, cx, cy};
            box->LeftCol = std::min(box->LeftCol, cx);
            box->RightCol = std::max(box->RightCol, cx);
            box->BottomRow = cy;
        }
    return box;
}

std::vector<SlotPlace> SlotImages(const SlotPlace& slot, Symmetry symmetry, const TemplateBox& box) {
    const int last = slot.length - 1;
    const bool horizontal = slot.direction == kHorizontal;
    // The first cell of the slot mirrored left-right and top-bottom: its
    // other end becomes the first cell along the mirrored axis.
    const SlotPlace acrossX{slot.direction, box.LeftCol + box.RightCol - slot.x - (horizontal ? last : 0), slot.y,
                            slot.length};
    const SlotPlace acrossY{slot.direction, slot.x, box.TopRow + box.BottomRow - slot.y - (horizontal ? 0 : last),
                            slot.length};
    const SlotPlace turned{slot.direction, acrossX.x, acrossY.y, slot.length};
    std::vector<SlotPlace> images{slot};
    const auto add = [&images](const SlotPlace& image) {
        if (std::find(images.begin(), images.end(), image) == images.end()) images.push_back(image);
    };
    switch (symmetry) {
        case Symmetry::None: break;
        case Symmetry::Central: add(turned); break;
        case Symmetry::Mirror: add(acrossX); break;
        case Symmetry::Both:
            add(acrossX);
            add(acrossY);
            add(turned);
            break;
    }
    return images;
}

bool PlaceSlots(EditorField& f, const std::vector<SlotPlace>& slots) {
    EditorField after = f;
    for (const SlotPlace& s : slots)
        if (!PlaceSlot(after, s.direction, s.x, s.y, s.length)) return false;
    f = after;
    return true;
}

bool StartsSlot(const EditorField& f, const SlotPlace& slot) {
    if (!InEditorBody(slot.x, slot.y)) return false;
    const std::int32_t code = f.EditorCodes[slot.x][slot.y];
    if (IsStartOf(slot.direction, code)) return code % 10 == slot.length;
    if (!IsDoubleStart(code)) return false;
    return (slot.direction == kHorizontal ? code / 100 % 10 : code % 10) == slot.length;
}

std::vector<SlotPlace> SymmetricPlacement(const EditorField& f, Symmetry symmetry, const SlotPlace& slot) {
    const auto box = TemplateBounds(f);
    return box ? SlotImages(slot, symmetry, *box) : std::vector<SlotPlace>{slot};
}

bool PlaceSymmetricSlot(EditorField& f, Symmetry symmetry, const SlotPlace& slot) {
    return PlaceSlots(f, SymmetricPlacement(f, symmetry, slot));
}

bool CheckSymmetricPlacement(const EditorField& f, Symmetry symmetry, const SlotPlace& slot) {
    EditorField scratch = f;
    return PlaceSymmetricSlot(scratch, symmetry, slot);
}

bool RemoveSymmetricSlot(EditorField& f, Symmetry symmetry, const SlotPlace& slot) {
    const auto box = TemplateBounds(f);
    if (!box || !StartsSlot(f, slot)) return false;
    EditorField after = f;
    for (const SlotPlace& s : SlotImages(slot, symmetry, *box)) {
        if (!StartsSlot(after, s)) continue;
        if (!RemoveSlot(after, s.direction, s.x, s.y, s.length)) return false;
    }
    f = after;
    return true;
}

TemplateBox RequireTemplateBounds(const EditorField& f) {
    const auto box = TemplateBounds(f);
    if (!box) throw UserError("В поле нет ни одного слова: шаблон пуст.\rНарисуйте хотя бы одно слово.");
    return *box;
}

int CountSlots(const EditorField& f) {
    int slots = 0;
    for (int y = 1; y <= kEditorSize; ++y)
        for (int x = 1; x <= kEditorSize; ++x) slots += SlotsStartingAt(f.EditorCodes[x][y]);
    return slots;
}

std::string TooManySlotsWarning(int slots) {
    return "Слов в шаблоне: " + std::to_string(slots) + ", а " + SlotLimitText() +
           ".\rТакой шаблон не будет сохранён: удалите лишние слова.";
}

TemplateBox RequireWritableTemplate(const EditorField& f) {
    const TemplateBox box = RequireTemplateBounds(f);
    if (const int slots = CountSlots(f); slots > kMaxSlots)
        throw UserError("Шаблон не сохранён: слов в нём " + std::to_string(slots) + ", а " + SlotLimitText() +
                        ".\rУдалите лишние слова.");
    return box;
}

std::string TemplateFileText(const EditorField& f) {
    const TemplateBox box = RequireWritableTemplate(f);
    std::string text = std::to_string(box.RightCol - box.LeftCol + 1) + "\r\n";
    for (int y = box.TopRow; y <= box.BottomRow; ++y) {
        if (y > box.TopRow) text += "\r\n";
        for (int x = box.LeftCol; x <= box.RightCol; ++x) text += std::to_string(f.EditorCodes[x][y]) + '\t';
    }
    return text;
}

void WriteTemplate(const EditorField& f, const std::filesystem::path& file) {
    const std::string text = TemplateFileText(f);
    try {
        WriteFileAtomically(file, text);
    } catch (const UserError&) {
        throw UserError("Не удается создать файл " + DisplayPath(file) + ".\r     Возможно у вас нет прав доступа!");
    }
}

void ReadEditorTemplate(const std::filesystem::path& file, EditorField& field, const FileLimits& limits) {
    field.Clear();
    const std::string text = ReadFileBytes(file, limits.templateFile);
    IntegerStream in(text);
    const auto width = in.Next();
    if (const auto why = TemplateWidthProblem(width)) RefuseRead(field, file, *why);
    in.SkipRestOfLine();
    Grid rows;
    ReadRows(in, static_cast<int>(*width), rows, field, file);
    if (const auto why = CheckSlotsInside(rows)) RefuseRead(field, file, *why);
    for (int y = 1; y <= rows.GridHeight; ++y)
        for (int x = 1; x <= rows.GridWidth; ++x) SetCell(field, x, y, rows.GridCodes[x][y]);
}

void DisplaceTemplate(EditorField& f, int newX, int newY) {
    const TemplateBox box = RequireTemplateBounds(f);
    if (newX < 1 || newY < 1 || box.RightCol + newX > kEditorSize + 1 || box.BottomRow + newY > kEditorSize + 1)
        throw UserError("          Нет возможности сдвинуть шаблон!\rНеобходимо уменьшить координаты стартовой точки.");
    const EditorField scratch = f;
    f.Clear();
    for (int r = 0; r <= box.BottomRow - box.TopRow; ++r)
        for (int c = 0; c <= box.RightCol - box.LeftCol; ++c) {
            f.EditorCodes[newX + c][newY + r] = scratch.EditorCodes[box.LeftCol + c][box.TopRow + r];
            f.EditorMarks[newX + c][newY + r] = scratch.EditorMarks[box.LeftCol + c][box.TopRow + r];
        }
}

}  // namespace verdan
