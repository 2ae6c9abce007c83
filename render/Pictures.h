#pragma once
// The pictures of a crossword, drawn off-screen from the grid model: every
// letter cell shows the cell picture, the first cells their slot numbers and,
// in the solved picture, the cells their letters. QtGui and fontconfig only
// (no widgets), so the program and the command-line tools draw the same
// bytes; a QGuiApplication must exist for the fonts.
#include <QImage>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Grid.h"
#include "core/Project.h"
#include "render/PictureFont.h"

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
// Its rows are whitened on several threads at once (core/Parallel.h).
QImage NewPictureSurface(const Grid& grid);

// The letters' font ("MS Sans Serif", 13 points) and the numbers' ("Times
// New Roman", 9 points), both bold, loaded once for both pictures.
struct PictureFonts {
    PictureFonts();
    PictureFont letters;
    PictureFont numbers;
};

// Draws the letter cells with `cellPicture` (unscaled, at 30x, 30y), the
// letters when `withLetters`, and the slot numbers, over what `image` holds.
void DrawPicture(QImage& image, const QImage& cellPicture, const PictureFonts& fonts, bool withLetters,
                 const Grid& grid);

// The bytes of a picture file, in one buffer that is written once, never
// zeroed first.
struct PictureBytes {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::string_view View() const { return {bytes.get(), size}; }
};

// The image as the bytes of a 24-bit BMP file, as Qt's BMP writer writes
// them, straight from the scanlines, the rows on several threads at once.
PictureBytes EncodeBmp(const QImage& image);

// Adds the three files of a saved crossword in `folder` to `files`:
// Cross_Free.bmp, Cross_Fill.bmp and Question.rtf (kClueFileName) (the clue lines, cp1251,
// each ended by CR LF), the pictures drawn with `fonts`, which the caller
// loads once. The caller commits the set. The free picture's file is written
// on another thread while the solved picture is drawn.
void AddCrosswordFiles(AtomicFileSet& files, const std::filesystem::path& folder, const Grid& grid,
                       const QImage& cellPicture, const PictureFonts& fonts,
                       const std::vector<std::string>& questionLines);

}  // namespace verdan
