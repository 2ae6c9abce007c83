// template-maker PICTURE.txt OUT.shab
//
// A picture is up to 40 lines of up to 40 characters: '#' is a letter cell,
// any other character is none. Every run of two or more letter cells along a
// row or a column becomes a slot; the slots are laid into the editor's field
// with its placement rules and the
// field is written as the editor writes it. A picture that the editor could
// not draw (a lone letter cell, a run longer than 9, touching slots) is
// refused with the cell where drawing it fails.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/EditorField.h"
#include "core/Errors.h"
#include "core/WordBase.h"

namespace {

using verdan::EditorField;

struct Picture {
    std::vector<std::string> rows;
    bool At(int x, int y) const {
        return y >= 1 && y <= static_cast<int>(rows.size()) && x >= 1 && x <= static_cast<int>(rows[y - 1].size()) &&
               rows[y - 1][x - 1] == '#';
    }
};

Picture ReadPicture(const char* file) {
    std::ifstream in(file);
    if (!in) throw verdan::UserError(std::string("cannot read ") + file);
    Picture p;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        p.rows.push_back(line);
        if (p.rows.size() > verdan::kEditorSize || line.size() > verdan::kEditorSize)
            throw verdan::UserError("the picture is larger than 40 x 40");
    }
    return p;
}

std::string Cell(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

struct Run {
    std::uint8_t direction;
    int x, y, length;
};

// Every run of two or more letter cells along a row or a column, in scan order.
std::vector<Run> FindRuns(const Picture& p) {
    std::vector<Run> runs;
    for (const std::uint8_t direction : {verdan::kHorizontal, verdan::kVertical}) {
        const int dx = direction == verdan::kHorizontal ? 1 : 0, dy = 1 - dx;
        for (int y = 1; y <= verdan::kEditorSize; ++y)
            for (int x = 1; x <= verdan::kEditorSize; ++x) {
                if (!p.At(x, y) || p.At(x - dx, y - dy)) continue;
                int length = 1;
                while (p.At(x + length * dx, y + length * dy)) ++length;
                if (length > verdan::kMaxWord) throw verdan::UserError("a run longer than 9 starts at " + Cell(x, y));
                if (length > 1) runs.push_back({direction, x, y, length});
            }
    }
    return runs;
}

// Whether a slot may be laid can depend on which slots are already there (a
// new cell must not touch a letter cell from the side, an existing one may),
// so the runs are laid over and over until no more of them can be.
void LayRuns(std::vector<Run> runs, EditorField& field) {
    for (bool progress = true; progress && !runs.empty();) {
        progress = false;
        for (auto it = runs.begin(); it != runs.end();) {
            if (verdan::PlaceSlot(field, it->direction, it->x, it->y, it->length)) {
                it = runs.erase(it);
                progress = true;
            } else {
                ++it;
            }
        }
    }
    if (!runs.empty())
        throw verdan::UserError("the editor refuses the slot at " + Cell(runs.front().x, runs.front().y));
}

void CheckEveryCellIsDrawn(const Picture& p, const EditorField& field) {
    for (int y = 1; y <= verdan::kEditorSize; ++y)
        for (int x = 1; x <= verdan::kEditorSize; ++x)
            if (p.At(x, y) && !field.IsLetterCell(x, y)) throw verdan::UserError("a lone letter cell at " + Cell(x, y));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: template-maker PICTURE.txt OUT.shab\n";
        return 2;
    }
    try {
        const Picture picture = ReadPicture(argv[1]);
        EditorField field;
        LayRuns(FindRuns(picture), field);
        CheckEveryCellIsDrawn(picture, field);
        verdan::WriteTemplate(field, argv[2]);
    } catch (const verdan::UserError& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
