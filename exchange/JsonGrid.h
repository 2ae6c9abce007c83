#pragma once
// Pieces of the grid as JSON that the ipuz file and the web page share.
#include <QJsonArray>
#include <QString>
#include <string>

#include "core/Grid.h"

namespace verdan {

// A cp1251 text as a QString.
QString FromCp1251(const std::string& bytes);

// The grid's rows of cells: null for a cell without a letter, else the
// number of the cell (0 where no word starts).
QJsonArray NumberedCellRows(const Grid& grid);

}  // namespace verdan
