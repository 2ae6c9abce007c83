#pragma once
// "verdan-batch book": N complete crosswords, each in a folder of its own
// (DIR/001, DIR/002, ...) as an exported project, no answer repeated while
// the sections allow it, and the whole book as one PDF on request.
//
// The crosswords are filled one after another on one thread, each avoiding
// the answers of all before it (core/AnswerUsage), with a seed that follows
// from the book's seed and its number; their files are drawn and written on
// the other threads. So the same arguments give the same book whatever the
// number of jobs. A folder already holding a whole crossword is kept, so a
// run that was interrupted, started again, makes only the rest.
#include <filesystem>
#include <ostream>

#include "tools/verdan-batch/BookArguments.h"

namespace verdan::batch {

// Makes the book; the progress goes to `progress` (shown only on a
// terminal), the closing summary to `out`. Needs a QGuiApplication.
// Throws UserError for a bad input before anything is made.
void RunBook(const BookArguments& arguments, const std::filesystem::path& appDir, std::ostream& out,
             std::ostream& progress, bool progressShown);

}  // namespace verdan::batch
