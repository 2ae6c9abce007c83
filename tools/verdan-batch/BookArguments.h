#pragma once
// The command line of "verdan-batch book": many complete crosswords in one run.
//   verdan-batch book --count N (--template FILE.shab ... | --size WxH [--symmetry S] [--density D])
//                     [--section NAME|FILE ...] [--seed N] [--title TEXT] [--author TEXT]
//                     --out DIR [--pdf FILE.pdf] [--ipuz] [--jobs K] [--time-limit SECONDS]
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace verdan::batch {

inline constexpr int kMaxBookCount = 10000;
// Seconds one crossword's complete fill may search before its template counts as one that cannot be completed.
inline constexpr double kBookTimeLimit = 10;

// A new template for every crossword, from the template generator.
struct GeneratedTemplates {
    int width = 0;
    int height = 0;
    std::string symmetry = "central";  // none, central, mirror, both
    std::string density = "medium";    // low, medium, high
};

struct BookArguments {
    bool help = false;  // --help: the usage, nothing made
    int count = 0;
    std::vector<std::filesystem::path> templates;  // used in turn
    std::optional<GeneratedTemplates> generated;   // instead of templates
    std::vector<std::string> sections;             // used in turn; names or section files' paths
    std::optional<std::uint64_t> seed;             // none: from the clock
    std::string title;                             // UTF-8
    std::string author;
    std::filesystem::path outDir;
    std::filesystem::path pdfFile;  // empty: no book PDF
    bool ipuz = false;              // a .ipuz in every crossword's folder
    int jobs = 0;                   // threads that write the crosswords; 0: one a core
    double timeLimit = kBookTimeLimit;
};

// The arguments after "book"; a UsageError for a line that does not follow the usage.
BookArguments ParseBookArguments(const std::vector<std::string>& arguments);

// The usage of the book command, UTF-8, ending with a line end.
std::string BookUsageText();

}  // namespace verdan::batch
