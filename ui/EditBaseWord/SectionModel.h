#pragma once
// The section editor's grid contents: a view over core's SectionTable that
// tells the view what each operation changed, so a section of 100 000
// records is shown, scrolled and changed without touching every row.
// A table without records shows one blank row.
//
// A search narrows the grid to the records whose word or question holds its
// text. A record added, changed or deleted stays in sight whether it matches
// or not, so an edit never hides what it did; the next search decides anew.
// Rows of the table ("table rows") count from 1 as in SectionTable; rows of
// the model count from 0 and are what the grid shows.
#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "core/SectionTable.h"

class SectionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SectionModel(verdan::SectionTable& table, QObject* parent);

    const verdan::SectionTable& table() const { return table_; }
    // The record at a table row, or nullptr (no such record, or row 0).
    const verdan::SectionRecord* RecordAt(int row) const;

    // The table row a model row shows, and back: the model row that shows a
    // table row, or the nearest one after it (the last when there is none),
    // or -1 when the grid shows no row.
    int TableRow(int modelRow) const;
    int NearestModelRow(int tableRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows only the records that contain `text` (cp1251); all for an empty text.
    void Search(std::string text);
    bool Searching() const { return shown_.has_value(); }

    // The table's operations, rows counted from 1 as in SectionTable. A
    // loaded section is searched for the text searched last.
    void Load(const std::filesystem::path& file);
    void Unload();
    void InsertRecord(int p, verdan::SectionRecord record);
    void DeleteRecord(int row);
    void ChangeQuestion(int row, std::string question);

private:
    void RowChanged(int row);
    void ShowMatches();
    // Puts a hidden table row into sight.
    void Reveal(int row);
    // The position of a table row in shown_, or of the first row after it.
    int ShownPosition(int row) const;
    void ShiftShownRows(int from, int by);

    verdan::SectionTable& table_;
    std::string search_;
    std::optional<std::vector<int>> shown_;  // the table rows in sight while searching, in order
};
