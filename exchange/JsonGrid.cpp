#include "exchange/JsonGrid.h"

#include <QJsonValue>

#include "core/Cp1251.h"
#include "core/Slots.h"

namespace verdan {

QString FromCp1251(const std::string& bytes) { return QString::fromStdString(Cp1251ToUtf8(bytes)); }

QJsonArray NumberedCellRows(const Grid& grid) {
    const CellNumbers numbers = NumberFirstCells(grid);
    QJsonArray rows;
    for (int y = 1; y <= grid.GridHeight; ++y) {
        QJsonArray row;
        for (int x = 1; x <= grid.GridWidth; ++x)
            row.append(IsLetterCode(grid.GridCodes[x][y]) ? QJsonValue(numbers[x][y]) : QJsonValue());
        rows.append(row);
    }
    return rows;
}

}  // namespace verdan
