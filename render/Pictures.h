#pragma once
// The pictures of a crossword, drawn off-screen from the grid model: every
// letter cell shows the cell picture, the first cells their slot numbers and,
// in the solved picture, the cells their letters. QtGui only (no widgets),
// so the program and the command-line tools draw the same bytes; a
// QGuiApplication must exist for the fonts.
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Grid.h"
#include "core/Project.h"

namespace verdan {

inline constexpr int kPictureCell = 30;  // pixels per cell square
inline constexpr const char* kBigCellPicture = "Panel/Panel_Big.bmp";
inline constexpr const char* kSmallCellPicture = "Panel/Panel_Small.bmp";
inline constexpr const char* kFreePictureName = "Cross_Free.bmp";
inline constexpr const char* kFillPictureName = "Cross_Fill.bmp";

// A cell picture file; a missing, unreadable or broken file is refused with
// a UserError naming it.
QImage LoadCellPicture(const std::filesystem::path& file);

// The white surface for the grid: (GridWidth + 2) × 30 by (GridHeight + 2) × 30.
QImage NewPictureSurface(const Grid& grid);

// Draws the letter cells with `cellPicture` (unscaled, at 30x, 30y), the
// letters when `withLetters`, and the slot numbers, over what `image`
// holds; then adds the image as a 24-bit BMP under `file` to `files`.
void DrawPicture(QImage& image, const QImage& cellPicture, bool withLetters, const Grid& grid, AtomicFileSet& files,
                 const std::filesystem::path& file);

// The image as the bytes of a 24-bit BMP file.
std::string EncodeBmp(const QImage& image);

// Adds the three files of a saved crossword in `folder` to `files`:
// Cross_Free.bmp, Cross_Fill.bmp and Question.rtf (kClueFileName) (the clue lines, cp1251,
// each ended by CR LF). The caller commits the set.
void AddCrosswordFiles(AtomicFileSet& files, const std::filesystem::path& folder, const Grid& grid,
                       const QImage& cellPicture, const std::vector<std::string>& questionLines);

}  // namespace verdan
