#include "core/ShapeTemplate.h"

#include <algorithm>
#include <vector>

#include "core/EditorField.h"
#include "core/Slots.h"
#include "core/WordBase.h"

namespace verdan {
namespace {

struct Run {
    int x;
    int y;
    int length;
    std::uint8_t direction;
};

std::string CellName(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string RunName(const Run& r) {
    return "слово в клетке " + CellName(r.x, r.y) + (r.direction == kHorizontal ? " по горизонтали" : " по вертикали");
}

bool LetterAt(const LetterShape& s, int x, int y) {
    return x >= 1 && y >= 1 && x <= s.width && y <= s.height && s.letter[x][y];
}

// The runs of two or more letter cells, in scan order of their first cells.
std::vector<Run> RunsOf(const LetterShape& s) {
    std::vector<Run> runs;
    for (int y = 1; y <= s.height; ++y)
        for (int x = 1; x <= s.width; ++x) {
            if (!s.letter[x][y]) continue;
            for (const std::uint8_t direction : {kHorizontal, kVertical}) {
                const int dx = direction == kHorizontal ? 1 : 0, dy = 1 - dx;
                if (LetterAt(s, x - dx, y - dy)) continue;
                int length = 1;
                while (LetterAt(s, x + length * dx, y + length * dy)) ++length;
                if (length >= kMinWord) runs.push_back({x, y, length, direction});
            }
        }
    return runs;
}

bool InSomeRun(const LetterShape& s, int x, int y) {
    return LetterAt(s, x - 1, y) || LetterAt(s, x + 1, y) || LetterAt(s, x, y - 1) || LetterAt(s, x, y + 1);
}

std::string LengthProblem(const LetterShape& s, const std::vector<Run>& runs) {
    for (int y = 1; y <= s.height; ++y)
        for (int x = 1; x <= s.width; ++x)
            if (s.letter[x][y] && !InSomeRun(s, x, y))
                return "слово из одной буквы в клетке " + CellName(x, y) + ": слова бывают не короче 2 букв.";
    for (const Run& r : runs)
        if (r.length > kMaxWord)
            return RunName(r) + " длиной " + std::to_string(r.length) + " букв: слова бывают не длиннее 9 букв.";
    return {};
}

// Places the runs in scan order, which the editor accepts for every grid
// it can draw; returns the first run it refuses, if any.
const Run* PlaceRuns(EditorField& field, const std::vector<Run>& runs, int left, int top) {
    for (const Run& r : runs)
        if (!PlaceSlot(field, r.direction, r.x - left + 1, r.y - top + 1, r.length)) return &r;
    return nullptr;
}

void CopyTemplate(const EditorField& field, int width, int height, Grid& grid) {
    grid.Clear();
    grid.GridWidth = static_cast<std::uint8_t>(width);
    grid.GridHeight = static_cast<std::uint8_t>(height);
    for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= width; ++x) {
            grid.GridCodes[x][y] = field.EditorCodes[x][y];
            grid.GridChars[x][y] = field.EditorCodes[x][y] == 0 ? kNoCell : kEmptyCell;
        }
}

}  // namespace

ShapedTemplate TemplateOfShape(const LetterShape& s) {
    ShapedTemplate result;
    if (s.width < 1 || s.height < 1 || s.width > kMaxGrid || s.height > kMaxGrid) {
        result.problem =
            "сетка " + std::to_string(s.width) + " × " + std::to_string(s.height) + " больше 40 × 40 клеток.";
        return result;
    }
    const std::vector<Run> runs = RunsOf(s);
    int right = 0, bottom = 0;
    result.left = s.width + 1;
    result.top = s.height + 1;
    for (int y = 1; y <= s.height; ++y)
        for (int x = 1; x <= s.width; ++x)
            if (s.letter[x][y]) {
                result.left = std::min(result.left, x);
                result.top = std::min(result.top, y);
                right = std::max(right, x);
                bottom = y;
            }
    if (right == 0) {
        result.problem = "в сетке нет ни одной клетки для букв.";
        return result;
    }
    if (result.problem = LengthProblem(s, runs); !result.problem.empty()) return result;

    EditorField field;
    if (const Run* refused = PlaceRuns(field, runs, result.left, result.top)) {
        result.problem =
            RunName(*refused) + " стоит вплотную к другим словам: такую сетку нельзя нарисовать в редакторе шаблонов.";
        return result;
    }
    CopyTemplate(field, right - result.left + 1, bottom - result.top + 1, result.grid);
    if (const auto why = CheckSlotsFit(result.grid)) {
        result.problem = *why;
        return result;
    }
    result.text = TemplateFileText(field);
    return result;
}

}  // namespace verdan
