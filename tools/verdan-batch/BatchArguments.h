#pragma once
// The command line of verdan-batch:
//   verdan-batch info TEMPLATE
//   verdan-batch fill TEMPLATE [--complete [--time-limit SECONDS] [--avoid FILE]] [--section NAME_OR_PATH]
//                     [--seed N] [--out DIR]
//                     [--pdf FILE] [--svg FILE] [--ipuz FILE] [--html FILE]
//                     [--title TEXT] [--author TEXT] [--copyright TEXT]
//   verdan-batch convert DIR [--pdf FILE] [--svg FILE] [--ipuz FILE] [--html FILE]
//                     [--title TEXT] [--author TEXT] [--copyright TEXT]
//   verdan-batch import FILE.ipuz [--out DIR]
//   verdan-batch template --size WxH [--symmetry central|mirror|both|none] [--density low|medium|high]
//                         [--seed N] --out FILE
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TemplateGenerator.h"

namespace verdan::batch {

inline constexpr double kDefaultTimeLimit = 10;

enum class BatchCommand { Help, Info, Fill, Convert, Import, Template };

struct BatchArguments {
    BatchCommand command = BatchCommand::Help;
    std::filesystem::path templateFile;
    std::string section = "General";    // a section name or the path of a section file
    std::optional<std::uint64_t> seed;  // none: from the clock
    std::filesystem::path outDir = ".";
    bool complete = false;                // the complete fill instead of the greedy one
    std::optional<double> timeLimit;      // seconds the complete fill may search; none: kDefaultTimeLimit
    std::filesystem::path avoidFile;      // answers the complete fill leaves out, one a line; empty: none
    std::filesystem::path projectFolder;  // convert: the folder of an exported project
    std::filesystem::path importFile;     // import: the ipuz file
    // The crossword in other forms, from the fill (with its four files) or
    // from the project; empty: not written.
    std::filesystem::path pdfFile;
    std::filesystem::path svgFile;  // the blank numbered grid
    std::filesystem::path ipuzFile;
    std::filesystem::path htmlFile;  // the page that plays the crossword in a browser
    // What the pages and files say of the crossword; none: the project's own
    // (convert) or the template's name as the title.
    std::optional<std::string> title;
    std::optional<std::string> author;
    std::optional<std::string> copyright;
    // template: the size, symmetry and density asked for (the seed above), and the file written.
    TemplateRequest templateRequest;
    std::filesystem::path templateOut;
};

// A command line that does not follow the usage; the message is Russian (UTF-8).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

BatchArguments ParseBatchArguments(const std::vector<std::string>& arguments);

// The short usage text, UTF-8, ending with a line end.
std::string UsageText();

// The section file of `section`: AppDir/Base/<name>.bs for one of the seven
// section names, else the path as given.
std::filesystem::path SectionFileOf(const std::string& section, const std::filesystem::path& appDir);

}  // namespace verdan::batch
