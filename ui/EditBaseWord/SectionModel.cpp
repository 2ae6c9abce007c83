#include "ui/EditBaseWord/SectionModel.h"

#include <QApplication>
#include <QPalette>

#include "ui/platform/Text.h"

using platform::FromCp;

SectionModel::SectionModel(verdan::SectionTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

const verdan::SectionRecord* SectionModel::RecordAt(int row) const {
    return row >= 1 && row <= table_.RecordCount() ? &table_.Record(row) : nullptr;
}

int SectionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(1, table_.RecordCount());
}

int SectionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant SectionModel::data(const QModelIndex& index, int role) const {
    const int row = index.row() + 1;
    if (role == Qt::BackgroundRole && index.column() == 0) return QApplication::palette().button();
    if (role == Qt::TextAlignmentRole && index.column() == 0) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    const verdan::SectionRecord* record = RecordAt(row);
    if (!record) return QString();
    switch (index.column()) {
        case 0: return QString::number(row);
        case 1: return FromCp(record->word);
        default: return FromCp(record->question);
    }
}

QVariant SectionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    static const QString kTitles[] = {QStringLiteral("№"), QStringLiteral("ОТВЕТ"), QStringLiteral("ВОПРОС")};
    return kTitles[section];
}

Qt::ItemFlags SectionModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SectionModel::Load(const std::filesystem::path& file) {
    beginResetModel();
    try {
        table_.Load(file);
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void SectionModel::Unload() {
    beginResetModel();
    table_.Unload();
    endResetModel();
}

// The first record takes the blank row and the last leaves it, so the row
// count changes only when records stand on both sides.
void SectionModel::InsertRecord(int p, verdan::SectionRecord record) {
    if (table_.RecordCount() == 0) {
        table_.InsertRecord(p, std::move(record));
        return RowChanged(1);
    }
    beginInsertRows({}, p, p);
    table_.InsertRecord(p, std::move(record));
    endInsertRows();
}

void SectionModel::DeleteRecord(int row) {
    if (table_.RecordCount() == 1) {
        table_.DeleteRecord(row);
        return RowChanged(1);
    }
    beginRemoveRows({}, row - 1, row - 1);
    table_.DeleteRecord(row);
    endRemoveRows();
}

void SectionModel::ChangeQuestion(int row, std::string question) {
    table_.ChangeQuestion(row, std::move(question));
    RowChanged(row);
}

void SectionModel::RowChanged(int row) { emit dataChanged(index(row - 1, 0), index(row - 1, 2)); }
