/*
 * Offers the records of a section file that fit one slot of the grid, and passes the chosen one
 * on. ShowRecord stores the slot and mask and loads the section, then Narrow asks the index for
 * matching records and hands their numbers to the model, again for each text typed. The model
 * borrows the section and the set of grid words from the list, so it has to be given new pointers
 * or null whenever the section is replaced. A read section is kept for later records until its
 * path, time or size differs.
 */
#include "ui/Editing/FittingWordsList.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPalette>
#include <QVBoxLayout>

#include "core/ClueList.h"
#include "core/Errors.h"
#include "core/FittingWords.h"
#include "ui/platform/Colours.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Text.h"

namespace {

QString FromCpView(std::string_view text) { return platform::FromCp(std::string(text)); }

}  // namespace

// Both pointers are borrowed and must stay valid until the next call. The reset makes the view
// drop its old rows, since a new record list has nothing in common with them.
void FittingWordsModel::Show(const verdan::SectionFile* section, std::vector<int> records,
                             const std::unordered_set<std::string>* gridWords) {
    beginResetModel();
    section_ = section;
    records_ = std::move(records);
    gridWords_ = gridWords;
    endResetModel();
}

// The list is flat, so an entry has no children; Qt asks for these with a valid parent.
int FittingWordsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

// Two steps of lookup: with records_ holding 4 and 9, row 1 is record 9 of the section. The row
// must be below rowCount(), which also rules out a null section_, as that is shown with no
// records.
std::string_view FittingWordsModel::Word(int row) const { return verdan::RecordWord(section_->records[records_[row]]); }

std::string_view FittingWordsModel::Question(int row) const {
    return verdan::RecordQuestion(section_->records[records_[row]]);
}

QVariant FittingWordsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // The set of words may be null, in which case no entry is marked.
    const bool inGrid = gridWords_ && gridWords_->contains(std::string(Word(index.row())));
    switch (role) {
        case Qt::DisplayRole: {
            const QString entry = FromCpView(Word(index.row())) + " — " + FromCpView(Question(index.row()));
            return inGrid ? entry + QStringLiteral("  (в сетке)") : entry;
        }
        case Qt::ToolTipRole:
            return inGrid ? QStringLiteral("Это слово уже стоит в сетке") : FromCpView(Question(index.row()));
        case Qt::ForegroundRole:
            if (inGrid) return QPalette().color(QPalette::Disabled, QPalette::Text);
            // An empty value leaves the colour to the view's own default.
            return {};
        case Qt::FontRole:
            if (inGrid) {
                QFont italic;
                italic.setItalic(true);
                return italic;
            }
            return {};
        case kInGridRole: return inGrid;
        default: return {};
    }
}

FittingWordsList::FittingWordsList(QWidget* parent) : QFrame(parent) {
    setObjectName("Panel5");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    auto* caption = new QLabel(QStringLiteral("Подходящие слова"), this);
    caption->setObjectName("lFittingWords");
    caption->setAlignment(Qt::AlignCenter);
    caption->setFrameStyle(QFrame::Box | QFrame::Plain);
    caption->setFont(platform::PixelFont(platform::kTimes, 16, true));
    platform::Paint(caption, QPalette::WindowText, platform::kNavy);
    layout->addWidget(caption);
    lbWords = new QListView(this);
    lbWords->setObjectName("lbWords");
    lbWords->setModel(&model_);
    // Lets the view measure one entry for all of them, which keeps long lists fast.
    lbWords->setUniformItemSizes(true);
    lbWords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbWords->setToolTip(QStringLiteral("Двойной щелчок или Enter переносит слово и вопрос в поля записи"));
    caption->setBuddy(lbWords);
    layout->addWidget(lbWords, 1);
    lWordCount = new QLabel(this);
    lWordCount->setObjectName("lWordCount");
    lWordCount->setWordWrap(true);
    layout->addWidget(lWordCount);
    connect(lbWords, &QListView::activated, this,
            [this](const QModelIndex& index) { platform::RunGuarded([&] { Choose(index); }); });
}

void FittingWordsList::ShowRecord(const std::filesystem::path& sectionFile, const verdan::Grid& grid,
                                  const verdan::SlotList& slotList, const verdan::TSlot& slot,
                                  const std::string& mask) {
    grid_ = &grid;
    slot_ = slot;
    mask_ = mask;
    // Refilled in place: the model may still hold the address of this set, which does not change.
    gridWords_ = verdan::GridWords(grid, slotList);
    try {
        LoadSection(sectionFile);
    } catch (const std::exception& error) {
        // With no section, Narrow shows an empty list and returns before it writes the count, so
        // the error text set here stays visible.
        section_.reset();
        lWordCount->setText(platform::FromUtf8(verdan::ErrorMessage(error)));
    }
    Narrow({});
}

// The loaded section is kept, so the next record of the same file needs no new reading. Without
// grid_, Narrow finds nothing.
void FittingWordsList::Clear() {
    grid_ = nullptr;
    model_.Show(nullptr, {}, nullptr);
    lWordCount->clear();
}

// Throws for a section that cannot be read: the list stays empty with the
// message below it, and the editor works on without the offer.
void FittingWordsList::LoadSection(const std::filesystem::path& file) {
    // The overloads with an error code do not throw, so a file that cannot be examined is left for
    // ReadSectionFile to report.
    std::error_code ignored;
    const auto time = std::filesystem::last_write_time(file, ignored);
    const auto size = std::filesystem::file_size(file, ignored);
    if (section_ && section_->file == file && section_->time == time && section_->size == size) return;
    section_.reset();
    model_.Show(nullptr, {}, nullptr);
    // Filled apart from section_, so a throw while reading or indexing leaves no half-built
    // section behind.
    auto loaded = std::make_unique<LoadedSection>();
    loaded->file = file;
    loaded->time = time;
    loaded->size = size;
    loaded->records = verdan::ReadSectionFile(file);
    // The index is built over the records at their final place on the heap; moving the pointer
    // into section_ does not move them.
    loaded->index = std::make_unique<verdan::CandidateIndex>(loaded->records.records);
    section_ = std::move(loaded);
}

void FittingWordsList::Narrow(const std::string& typed) {
    std::vector<int> records;
    // No pattern means the typed text cannot be matched against the mask, and the list becomes
    // empty.
    const auto pattern = verdan::TypedPattern(mask_, typed);
    if (section_ && grid_ && pattern)
        records = section_->index->FindAll(*grid_, slot_, *pattern, section_->records.records);
    // Taken before the vector is moved into the model, after which its size says nothing.
    const size_t count = records.size();
    model_.Show(section_ ? &section_->records : nullptr, std::move(records), &gridWords_);
    if (!section_) return;
    lWordCount->setText(count == 0 ? QStringLiteral("Подходящих слов нет")
                                   : QStringLiteral("Подходящих слов: %1").arg(count));
}

void FittingWordsList::Choose(const QModelIndex& index) {
    if (!index.isValid() || !onChosen) return;
    // Both texts are converted to separate strings before the call, so they stay valid even if the
    // handler changes the list.
    onChosen(FromCpView(model_.Word(index.row())), FromCpView(model_.Question(index.row())));
}
