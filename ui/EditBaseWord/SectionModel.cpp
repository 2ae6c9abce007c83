/*
 * Maps the table's rows to the grid's and wraps each change of the table in the matching model
 * signals. Without a search the mapping is plain arithmetic; with one, shown_ lists the visible
 * table rows. That list must stay ascending, since positions in it are found by binary search, and
 * inserts and deletes renumber it so that it keeps naming the same records.
 */
#include "ui/EditBaseWord/SectionModel.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

#include "ui/platform/Text.h"

using platform::FromCp;

SectionModel::SectionModel(verdan::SectionTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

const verdan::SectionRecord* SectionModel::RecordAt(int row) const {
    return row >= 1 && row <= table_.RecordCount() ? &table_.Record(row) : nullptr;
}

int SectionModel::TableRow(int modelRow) const { return shown_ ? shown_->at(modelRow) : modelRow + 1; }

int SectionModel::NearestModelRow(int tableRow) const {
    const int rows = rowCount();
    if (rows == 0) return -1;
    // The clamp covers a row past the last match: with rows 3, 7 and 9 shown, row 10 has position
    // 3 and becomes model row 2.
    return std::clamp(shown_ ? ShownPosition(tableRow) : tableRow - 1, 0, rows - 1);
}

int SectionModel::ShownPosition(int row) const {
    // With rows 3, 7 and 9 shown, row 7 gives 1, and the hidden row 8 gives 2, the place where it
    // would be inserted.
    return static_cast<int>(std::lower_bound(shown_->begin(), shown_->end(), row) - shown_->begin());
}

int SectionModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // The blank row exists only without a search; a search with no matches shows no rows at all.
    return shown_ ? static_cast<int>(shown_->size()) : std::max(1, table_.RecordCount());
}

int SectionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant SectionModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::BackgroundRole && index.column() == 0) return QApplication::palette().button();
    if (role == Qt::TextAlignmentRole && index.column() == 0) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    const int row = TableRow(index.row());
    const verdan::SectionRecord* record = RecordAt(row);
    // This is the blank row of an empty table: model row 0 maps to table row 1, which has no
    // record, so even the number stays empty.
    if (!record) return QString();
    switch (index.column()) {
        case 0: return QString::number(row);
        case 1: return FromCp(record->word);
        default: return FromCp(record->question);
    }
}

QVariant SectionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QString kTitles[] = {QStringLiteral("№"), QStringLiteral("ОТВЕТ"), QStringLiteral("ВОПРОС")};
    return kTitles[section];
}

Qt::ItemFlags SectionModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SectionModel::Search(std::string text) {
    search_ = std::move(text);
    beginResetModel();
    ShowMatches();
    endResetModel();
}

void SectionModel::ShowMatches() {
    if (search_.empty())
        shown_.reset();
    else
        shown_ = table_.RowsContaining(search_);
}

void SectionModel::Load(const std::filesystem::path& file) {
    beginResetModel();
    try {
        table_.Load(file);
    } catch (...) {
        // A failed load must still end the reset, or the views would wait in it forever. The
        // matches are taken anew from whatever the table holds now, before the error goes on.
        ShowMatches();
        endResetModel();
        throw;
    }
    ShowMatches();
    endResetModel();
}

void SectionModel::Unload() {
    beginResetModel();
    table_.Unload();
    ShowMatches();
    endResetModel();
}

void SectionModel::ShiftShownRows(int from, int by) {
    for (int& row : *shown_)
        if (row >= from) row += by;
}

void SectionModel::Reveal(int row) {
    if (!shown_) return;
    const int at = ShownPosition(row);
    // Already in sight, and a second entry would show the record twice.
    if (at < static_cast<int>(shown_->size()) && (*shown_)[at] == row) return;
    beginInsertRows({}, at, at);
    shown_->insert(shown_->begin() + at, row);
    endInsertRows();
}

// Without a search the first record takes the blank row and the last leaves
// it, so the row count changes only when records stand on both sides.
void SectionModel::InsertRecord(int p, verdan::SectionRecord record) {
    if (shown_) {
        const int at = ShownPosition(p + 1);
        beginInsertRows({}, at, at);
        table_.InsertRecord(p, std::move(record));
        // Rows 2, 5 and 8 with p = 4: the position is 1, the shift gives 2, 6 and 9, and inserting
        // 5 gives 2, 5, 6 and 9. Shifting keeps the order, so the position found earlier still
        // holds.
        ShiftShownRows(p + 1, 1);
        shown_->insert(shown_->begin() + at, p + 1);
        endInsertRows();
    } else if (table_.RecordCount() == 0) {
        table_.InsertRecord(p, std::move(record));
        RowChanged(0);
    } else {
        beginInsertRows({}, p, p);
        table_.InsertRecord(p, std::move(record));
        endInsertRows();
    }
}

void SectionModel::DeleteRecord(int row) {
    if (shown_) {
        // Undo or redo can delete a record that a later search hides; erasing needs it in shown_
        // first.
        Reveal(row);
        const int at = ShownPosition(row);
        beginRemoveRows({}, at, at);
        table_.DeleteRecord(row);
        shown_->erase(shown_->begin() + at);
        // Closes the gap in the numbers: deleting row 5 from 2, 5, 6 and 9 leaves 2, 6 and 9,
        // which become 2, 5 and 8.
        ShiftShownRows(row + 1, -1);
        endRemoveRows();
    } else if (table_.RecordCount() == 1) {
        table_.DeleteRecord(row);
        RowChanged(0);
    } else {
        beginRemoveRows({}, row - 1, row - 1);
        table_.DeleteRecord(row);
        endRemoveRows();
    }
}

void SectionModel::ChangeQuestion(int row, std::string question) {
    Reveal(row);
    table_.ChangeQuestion(row, std::move(question));
    // After Reveal the row is certainly in sight, so the nearest model row is exactly its own.
    RowChanged(NearestModelRow(row));
}

void SectionModel::RowChanged(int modelRow) { emit dataChanged(index(modelRow, 0), index(modelRow, 2)); }
