#pragma once
// "Подходящие слова" beside the record editor's answer: the records of the
// current section that fit the loaded record, narrowed as the answer is
// typed; words that already stand in the grid are marked. A double-click
// or Enter on an entry hands its word and question to `onChosen`.
#include <QAbstractListModel>
#include <QFrame>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Fill.h"
#include "core/Slots.h"
#include "core/WordBase.h"

class QLabel;
class QListView;

// The entries: record indexes into the section, shown as "word — question".
class FittingWordsModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kInGridRole = Qt::UserRole;

    void Show(const verdan::SectionFile* section, std::vector<int> records,
              const std::unordered_set<std::string>* gridWords);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    std::string_view Word(int row) const;
    std::string_view Question(int row) const;

private:
    const verdan::SectionFile* section_ = nullptr;
    std::vector<int> records_;
    const std::unordered_set<std::string>* gridWords_ = nullptr;
};

class FittingWordsList : public QFrame {
    Q_OBJECT
public:
    explicit FittingWordsList(QWidget* parent);

    // The record to find words for: the slot in the grid and its mask. The
    // section file is read again only when it has changed on disk.
    void ShowRecord(const std::filesystem::path& sectionFile, const verdan::Grid& grid,
                    const verdan::SlotList& slotList, const verdan::TSlot& slot, const std::string& mask);
    // The answer typed so far (cp1251).
    void Narrow(const std::string& typed);
    // No record loaded: an empty list.
    void Clear();

    std::function<void(const QString& word, const QString& question)> onChosen;

    QListView* lbWords = nullptr;
    QLabel* lWordCount = nullptr;

private:
    struct LoadedSection {
        std::filesystem::path file;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        verdan::SectionFile records;
        std::unique_ptr<verdan::CandidateIndex> index;
    };
    void LoadSection(const std::filesystem::path& file);
    void Choose(const QModelIndex& index);

    FittingWordsModel model_;
    std::unique_ptr<LoadedSection> section_;
    std::unordered_set<std::string> gridWords_;
    const verdan::Grid* grid_ = nullptr;
    verdan::TSlot slot_{};
    std::string mask_;
};
