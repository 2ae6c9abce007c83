#pragma once
// The open ipuz format, version 2, kind crossword: UTF-8 JSON with the
// grid's numbers ("puzzle"), its letters ("solution") and the questions of
// both directions ("clues"). Cells that hold no letter are omitted (null):
// the program's crosswords are free-form, not black squares.
#include <filesystem>
#include <string>
#include <vector>

#include "core/CrosswordProperties.h"
#include "core/Grid.h"
#include "core/Project.h"

namespace verdan {

inline constexpr char kIpuzVersion[] = "http://ipuz.org/v2";
inline constexpr char kIpuzCrosswordKind[] = "http://ipuz.org/crossword#1";
inline constexpr char kIpuzExtension[] = ".ipuz";

// The bytes of the ipuz file of the crossword in `grid` with the clue list
// `clueLines` (laid out as a fill leaves it) and its title, author and
// copyright (the last two only when given). A clue list without a slot's
// line is refused with a UserError.
std::string FormatIpuz(const Grid& grid, const std::vector<std::string>& clueLines,
                       const CrosswordProperties& properties);

// An ipuz crossword in the program's model.
struct IpuzCrossword {
    std::string templateText;        // its grid as a template file, with the codes the editor gives
    Grid grid;                       // that template as ReadTemplate gives it
    ProjectCells cells;              // its letters, '@' where a letter cell has none
    std::vector<std::string> clues;  // its clue list between the lines of Def.txt, as a fill lays it out
    CrosswordProperties properties;  // "title", "author" and "copyright"; empty where the file has none
    std::string repairs;             // what the import changed, to tell the user (UTF-8); empty when nothing
};

// Reads an ipuz crossword, also one wrapped as JSONP ("ipuz({...})").
// Refuses with a UserError naming the file and the reason a file over its
// limit, a file that is no ipuz crossword, a grid over 40 × 40, a word
// shorter than 2 or longer than 9 letters, a character cp1251 cannot hold,
// a cell of more than one letter or of a letter no word of the program
// holds, a number in place of a letter, numbers or questions that do not
// follow from the grid, a question with "?", "*" or a line break or longer
// than the record editor takes, and a grid the template editor could not
// draw. An empty question becomes "???", the mark of a word without one,
// and `repairs` says so.
IpuzCrossword ReadIpuz(const std::filesystem::path& file, const std::vector<std::string>& defLines,
                       const FileLimits& limits = {});

// The template an import writes: "<name>.shab" beside the ipuz file.
std::filesystem::path IpuzTemplateFile(const std::filesystem::path& ipuzFile);

}  // namespace verdan
