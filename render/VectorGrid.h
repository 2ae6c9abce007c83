#pragma once
// The grid as vector drawing, for SVG, PDF and the printer: every letter
// cell a square with a black border, the slot numbers in a box at the top
// of their cell and the letters in a box below it, so that no number ever
// runs into a letter, however many digits it has. QtGui only; the fonts
// need a QGuiApplication.
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <string>

#include "core/Grid.h"

namespace verdan {

// The two boxes of a cell of `cellSize` device units, relative to its top
// left corner, and the fonts that fit them on `device`: three digits in
// the number box, any capital letter in the letter box.
struct CellTextLayout {
    QRectF numberBox;
    QRectF letterBox;
    QFont numberFont;
    QFont letterFont;
};
CellTextLayout LayOutCellText(double cellSize, QPaintDevice* device);

// The letter cells of `grid` as squares of `cellSize` from `origin` (the
// top left corner of cell (1, 1)), with the slot numbers and, when
// `withLetters`, the letters.
void DrawGrid(QPainter& painter, const Grid& grid, QPointF origin, double cellSize, bool withLetters);

// The fonts of the printed crossword, faces that the PDF embeds.
QFont PrintFont(bool serif, double points, bool bold);

// The grid as an SVG file: 30 units a cell and a margin of one cell,
// as the pictures. `title` is UTF-8.
std::string EncodeSvg(const Grid& grid, bool withLetters, const std::string& title);

}  // namespace verdan
