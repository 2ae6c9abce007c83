#pragma once
// The book's PDF, made from the crosswords' folders once they are all written.
#include <filesystem>
#include <functional>

#include "tools/verdan-batch/BookArguments.h"

namespace verdan::batch {

// Writes arguments.pdfFile (atomically) from the projects in the folders
// `folderOf` gives for crosswords 1..arguments.count. Needs a QGuiApplication.
void WriteBookPdf(const BookArguments& arguments, const std::function<std::filesystem::path(int number)>& folderOf);

}  // namespace verdan::batch
