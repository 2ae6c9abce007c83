#pragma once
// The section editor's grid contents: a view over core's SectionTable that
// tells the view what each operation changed, so a section of 100 000
// records is shown, scrolled and changed without touching every row.
// A table without records shows one blank row. Model row i is grid row i + 1.
#include <QAbstractTableModel>

#include "core/SectionTable.h"

class SectionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SectionModel(verdan::SectionTable& table, QObject* parent);

    const verdan::SectionTable& table() const { return table_; }
    // The record at a grid row (from 1), or nullptr for the blank row.
    const verdan::SectionRecord* RecordAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The table's operations, rows counted from 1 as in SectionTable.
    void Load(const std::filesystem::path& file);
    void Unload();
    void InsertRecord(int p, verdan::SectionRecord record);
    void DeleteRecord(int row);
    void ChangeQuestion(int row, std::string question);

private:
    void RowChanged(int row);

    verdan::SectionTable& table_;
};
