/*
 * Lets the user browse, add, delete and rewrite the records of the section held in table_, and
 * writes them back to its file. Additions, deletions and question changes go as commands through
 * Record to the undo stack, which runs them on model_; the signals of the model and the selection
 * then refresh the buttons and fields. Two widgets double as state: the caption of spChange tells
 * browsing from adding, and the enabled state of spSaveChange marks unsaved changes. While a
 * record is added, TimerFill polls the input and Esc. Code that places the selection itself
 * switches followSelection_ off meanwhile.
 */
#include "ui/EditBaseWord/TFormEditBase.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "core/Errors.h"
#include "ui/EditBaseWord/SectionCommands.h"
#include "ui/platform/Colours.h"
#include "ui/platform/DisabledReason.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Icons.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Pump.h"
#include "ui/platform/SpeedButton.h"
#include "ui/platform/Text.h"
#include "ui/platform/UndoActions.h"

using platform::FromCp;
using platform::ToCp;

namespace {

const QString kBrowse = QStringLiteral("Изменить");
constexpr int kNumberColumnWidth = 30;  // the narrowest; wider for long sections
// Adding() compares the caption of spChange with this text, so setting that caption anywhere
// switches the mode of the whole window.
const QString kConfirm = QStringLiteral("Подтвердить");
const QString kUnsavedQuestion =
    QStringLiteral("Не сохранены изменения текущего раздела!\r                  Выполнить?");
// The values are positions in the caption list given to AskChoice in SaveOrDropChanges, so both
// must keep the same order.
enum UnsavedChoice { kSave, kDrop };

QToolButton* SpeedButton(QWidget* parent, const QString& caption, const QColor& color, QRect geometry) {
    QFont font = parent->font();
    font.setBold(true);
    return platform::NewSpeedButton(parent, "", caption, color, font, geometry);
}

void Bevel(QWidget* parent, QRect geometry) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(geometry);
    // Siblings created later stack above anyway; lowering keeps the frame under the controls
    // whatever the order of creation.
    frame->lower();
}

}  // namespace

TFormEditBase::TFormEditBase(verdan::ProgramState& state, Windows& windows)
    : state_(state), windows_(windows), table_(state.BaseIndex) {
    setObjectName("FormEditBase");
    setWindowTitle(QStringLiteral("Редактор разделов базы данных"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(622, 289);
    platform::Paint(this, QPalette::Window, platform::kSkyBlue);
    // Handlers are connected after the controls are built, so the initial setCurrentIndex and the
    // setup of the fields trigger none of them. No section is read here; that waits for showEvent.
    BuildControls();
    ConnectHandlers();
}

void TFormEditBase::BuildControls() {
    Bevel(this, {4, 4, 198, 60});
    Bevel(this, {4, 68, 198, 30});
    Bevel(this, {4, 102, 198, 182});
    Bevel(this, {206, 4, 412, 280});

    Label1 = new QLabel(QStringLiteral("Текущий раздел: "), this);
    Label1->setFont(platform::PixelFont(QStringLiteral("Tahoma"), 14, true));
    Label1->setGeometry(10, 8, 186, 20);
    cbRazdel = new QComboBox(this);
    // The combo index is used directly as an index into kSections by SectionPath, so the entries
    // must stay in that order and complete.
    for (const auto& section : verdan::kSections) cbRazdel->addItem(QString::fromUtf8(section.caption));
    cbRazdel->setCurrentIndex(0);
    cbRazdel->setGeometry(10, 32, 186, 24);

    spAddRec = SpeedButton(this, QStringLiteral("Добавить"), Qt::darkGreen, {8, 70, 94, 26});
    spDelRec = SpeedButton(this, QStringLiteral("Удалить"), Qt::red, {104, 70, 94, 26});

    eWord = new platform::AnswerEdit(this);
    eWord->setGeometry(10, 108, 186, 24);
    eWord->setReadOnly(true);
    mmEditQuest = new platform::QuestionMemo(this);
    mmEditQuest->setFont(platform::PixelFont(platform::kTimes, 13, true));
    mmEditQuest->setGeometry(14, 138, 177, 65);
    spChange = SpeedButton(this, kBrowse, Qt::darkGreen, {8, 212, 94, 26});
    spChange->setEnabled(false);
    sbCancel = SpeedButton(this, QStringLiteral("Отмена"), Qt::darkGreen, {104, 212, 94, 26});
    sbCancel->setEnabled(false);

    // The model works on this window's own table_, so Write and FindWord on the table see what the
    // commands did through the model.
    model_ = new SectionModel(table_, this);
    sgBaseRed = new QTableView(this);
    sgBaseRed->setModel(model_);
    sgBaseRed->setGeometry(210, 36, 404, 210);
    sgBaseRed->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgBaseRed->setSelectionMode(QAbstractItemView::SingleSelection);
    sgBaseRed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgBaseRed->setTabKeyNavigation(false);  // Tab goes on to the save button
    sgBaseRed->setWordWrap(false);
    sgBaseRed->verticalHeader()->hide();
    // Fixed row heights keep a section of any size as fast as a short one.
    sgBaseRed->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgBaseRed->verticalHeader()->setDefaultSectionSize(20);
    sgBaseRed->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgBaseRed->setColumnWidth(0, kNumberColumnWidth);
    sgBaseRed->setColumnWidth(1, 119);
    sgBaseRed->setColumnWidth(2, 261);
    // The question column takes what the scroll bar leaves of its width.
    sgBaseRed->horizontalHeader()->setStretchLastSection(true);
    sgBaseRed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    spSaveChange =
        SpeedButton(this, QStringLiteral("Сохранить текущие изменения в файле БД"), Qt::darkGreen, {210, 252, 404, 28});
    spSaveChange->setEnabled(false);

    TimerFill = new QTimer(this);
    TimerFill->setInterval(100);
    BuildSearchAndHistory();
}

// Above the grid: the search field, and the two steps through the history.
void TFormEditBase::BuildSearchAndHistory() {
    eSearch = new QLineEdit(this);
    eSearch->setObjectName("eSearch");
    eSearch->setGeometry(210, 8, 340, 24);
    eSearch->setPlaceholderText(QStringLiteral("Поиск по ответам и вопросам (Ctrl+F)"));
    eSearch->setAccessibleName(QStringLiteral("Поиск"));
    eSearch->setClearButtonEnabled(true);
    Find = new QAction(QStringLiteral("Поиск"), this);
    Find->setShortcut(QKeySequence::Find);
    // The shortcut works only once the action belongs to a widget; adding it to the window makes
    // Ctrl+F work from its child controls too.
    addAction(Find);

    History = new QUndoStack(this);
    const auto actions =
        platform::CreateUndoActions(History, this, QStringLiteral("Отменить"), QStringLiteral("Повторить"));
    Undo = actions.undo;
    Redo = actions.redo;
    // Pointers to the member fields let one loop create both buttons and store them in SBUndo and
    // SBRedo.
    const std::pair<QToolButton**, QAction*> buttons[] = {{&SBUndo, Undo}, {&SBRedo, Redo}};
    // The buttons start at 556 and 586; the second ends at 586 + 28 = 614, level with the grid's
    // right edge at 210 + 404.
    int left = 556;
    for (const auto& [button, action] : buttons) {
        action->setIcon(platform::ToolIcon(action == Undo ? "undo" : "redo"));
        *button = new QToolButton(this);
        (*button)->setObjectName(action == Undo ? "SBUndo" : "SBRedo");
        (*button)->setDefaultAction(action);
        (*button)->setAutoRaise(true);
        (*button)->setGeometry(left, 8, 28, 24);
        left += 30;
    }
}

void TFormEditBase::ConnectHandlers() {
    connect(cbRazdel, &QComboBox::currentIndexChanged, this, [this] { cbRazdelChange(); });
    connect(spAddRec, &QToolButton::clicked, this, [this] { spAddRecClick(); });
    connect(spDelRec, &QToolButton::clicked, this, [this] { spDelRecClick(); });
    connect(spChange, &QToolButton::clicked, this, [this] { spChangeClick(); });
    connect(sbCancel, &QToolButton::clicked, this, [this] { sbCancelClick(); });
    connect(spSaveChange, &QToolButton::clicked, this, [this] { spSaveChangeClick(); });
    connect(mmEditQuest, &QPlainTextEdit::textChanged, this, [this] { mmEditQuestChange(); });
    connect(TimerFill, &QTimer::timeout, this, [this] { TimerFillTimer(); });
    connect(eSearch, &QLineEdit::textChanged, this, [this] { eSearchChange(); });
    connect(Find, &QAction::triggered, this, [this] {
        eSearch->setFocus(Qt::ShortcutFocusReason);
        eSearch->selectAll();
    });
    connect(Undo, &QAction::triggered, this, [this] { UndoClick(); });
    connect(Redo, &QAction::triggered, this, [this] { RedoClick(); });
    // The selection model exists since setModel was called on the grid; another setModel would
    // replace it and leave this connection behind on the old one.
    connect(sgBaseRed->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // With followSelection_ off the fields keep their text, but the delete button is
                // still updated below. An invalid index becomes row 0, which stands for no record.
                if (followSelection_) sgBaseRedSelectCell(current.isValid() ? model_->TableRow(current.row()) : 0);
                sgBaseRedDrawCell();
            });
    const auto rowsChanged = [this] {
        sgBaseRedDrawCell();
        FitNumberColumn();
    };
    connect(model_, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(model_, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    // Changed data leaves the number of records as it was, so the number column needs no new width
    // here.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { sgBaseRedDrawCell(); });
    platform::ExplainWhenDisabled(spChange, [this] { return WhyNoChange(); });
    // Esc is read from the window's own key events; cbRazdel's focus is its OnEnter.
    installEventFilter(this);
    // Only children that exist by now get the filter. A control created later would neither report
    // Esc nor, for a combo box, its focus.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// ---- Showing and loading ----

void TFormEditBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Running FormShow then would reload the file over unsaved changes.
    if (event->spontaneous()) return;
    if (const QWidget* main = MainWindow(windows_); main && main->isVisible())
        move(main->frameGeometry().center() - rect().center());
    FormShow();
}

// Starts the window afresh at each show. The history goes before the records do, because its steps
// name rows of the section loaded until now. ResetEditor comes after LoadSection, since it reads
// table_.Loaded() and the selected row.
void TFormEditBase::FormShow() {
    SectionOnEnter = -1;
    History->clear();
    model_->Unload();
    LoadSection();
    spSaveChange->setEnabled(false);
    ResetEditor();
    sgBaseRed->setFocus();
}

// The section must be a valid index into kSections; the -1 of SectionOnEnter has to be sorted out
// by the caller.
std::filesystem::path TFormEditBase::SectionPath(int section) const {
    return verdan::SectionFilePath(state_.AppDir, verdan::kSections[section].name);
}

// A section that cannot be read stays unloaded: shown empty, not editable.
void TFormEditBase::LoadSection() {
    try {
        model_->Load(SectionPath(cbRazdel->currentIndex()));
    } catch (const verdan::UserError& e) {
        // The error is reported and the method goes on, so the add button is switched off for the
        // unloaded table and the selection is still set.
        platform::ShowError(platform::FromUtf8(e.what()));
    }
    spAddRec->setEnabled(table_.Loaded());
    SelectRow(1);
}

// Selects the table row, or the nearest row after it that the grid shows.
void TFormEditBase::SelectRow(int row) {
    // Rows of the table and of the grid differ while a search hides records. If no row can be
    // given the index is invalid, and the grid is left without a current row.
    const QModelIndex index = model_->index(model_->NearestModelRow(row), 0);
    sgBaseRed->selectionModel()->setCurrentIndex(index,
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (index.isValid()) sgBaseRed->scrollTo(index);
}

// Returns a table row, not a grid row, so the number keeps naming the same record when a search
// changes which rows are shown. It shifts when a record before it is added or deleted.
int TFormEditBase::SelectedRow() const {
    const QModelIndex current = sgBaseRed->selectionModel()->currentIndex();
    return current.isValid() ? model_->TableRow(current.row()) : 0;
}

// ---- Modes ----

bool TFormEditBase::Adding() const { return spChange->text() == kConfirm; }

// Leads back to browsing after an addition is confirmed or abandoned, and at each show. The
// caption must be set before the last two calls: sgBaseRedDrawCell asks Adding(), and filling the
// question field runs mmEditQuestChange, which does the same. Those two calls also have the final
// word on spDelRec and spChange, which the loop enables for the moment.
void TFormEditBase::ResetEditor() {
    for (QWidget* control :
         {static_cast<QWidget*>(sgBaseRed), static_cast<QWidget*>(spDelRec), static_cast<QWidget*>(spChange),
          static_cast<QWidget*>(cbRazdel), static_cast<QWidget*>(eSearch)})
        control->setEnabled(true);
    spAddRec->setEnabled(table_.Loaded());
    Undo->setEnabled(History->canUndo());
    Redo->setEnabled(History->canRedo());
    sbCancel->setEnabled(false);  // no addition is left to cancel
    eWord->setReadOnly(true);
    mmEditQuest->clear();
    eWord->clear();
    spChange->setText(kBrowse);
    sgBaseRedSelectCell(SelectedRow());
    sgBaseRedDrawCell();
}

void TFormEditBase::sgBaseRedSelectCell(int row) {
    const verdan::SectionRecord* record = model_->RecordAt(row);
    eWord->setText(record ? FromCp(record->word) : QString());
    mmEditQuest->setPlainText(record ? FromCp(record->question) : QString());
    // Must stay last: setPlainText emits textChanged, and mmEditQuestChange may have set the
    // button from a half-finished state. Right after loading, the field equals the record and
    // there is nothing to change.
    spChange->setEnabled(false);
}

void TFormEditBase::sgBaseRedDrawCell() { spDelRec->setEnabled(model_->RecordAt(SelectedRow()) && !Adding()); }

// The order of the tests matters. An empty section and a search without hits both leave no
// selected record, so the record count is asked first to tell them apart.
QString TFormEditBase::WhyNoChange() const {
    if (Adding()) return platform::FromUtf8(NewRecordProblem().value_or(std::string()));
    if (table_.RecordCount() == 0) return QStringLiteral("В разделе нет записей");
    if (!model_->RecordAt(SelectedRow())) return QStringLiteral("Ни одна запись не содержит искомого текста");
    return QStringLiteral("Вопрос выбранной записи не изменён");
}

// The number column as wide as the number of the last record.
void TFormEditBase::FitNumberColumn() {
    // Measures the count of the whole table, not of the rows shown, so the column does not jump
    // while a search narrows the grid.
    const QString widest = QString::number(table_.RecordCount());
    // With a focus margin of 2 this gives 2 * (2 + 1) + 4 = 10. If a digit is 7 pixels wide, 1000
    // records need 28 + 10 = 38, while 99 need 24 and get the minimum of 30.
    const int margins = 2 * (sgBaseRed->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 4;
    const int needed = sgBaseRed->fontMetrics().horizontalAdvance(widest) + margins;
    sgBaseRed->setColumnWidth(0, std::max(kNumberColumnWidth, needed));
}

// ---- Choosing another section ----

void TFormEditBase::cbRazdelEnter() { SectionOnEnter = cbRazdel->currentIndex(); }

void TFormEditBase::cbRazdelChange() {
    platform::PumpEvents();
    // Copied now because spSaveChangeClick resets SectionOnEnter to -1 even when the write fails,
    // and the old section is needed after that to restore the combo box.
    const int shown = SectionOnEnter;
    // Keeps a second section from being picked while the question about unsaved changes is open.
    cbRazdel->setEnabled(false);
    if (!SaveOrDropChanges()) {
        // The records stay on screen unsaved; so does the section they belong to.
        if (shown >= 0) {
            // Without the blocker, putting the index back would emit currentIndexChanged and run
            // this handler again, with the same question.
            const QSignalBlocker blocker(cbRazdel);
            cbRazdel->setCurrentIndex(shown);
        }
        cbRazdel->setEnabled(true);
        return;
    }
    // By now the changes are saved or given up. The steps refer to rows of the old section and
    // would hit other records in the new one.
    History->clear();
    model_->Unload();
    LoadSection();
    cbRazdel->setEnabled(true);
    // A new section without records may bring no change of the current row, so the fields are
    // filled here explicitly; otherwise they could keep the old section's last record.
    sgBaseRedSelectCell(SelectedRow());
    SectionOnEnter = -1;
}

// "Отмена", or a save that failed, keeps the changes on screen.
bool TFormEditBase::SaveOrDropChanges() {
    // The enabled save button is the mark for unsaved changes. If it is off, no question is asked
    // and the caller may go on at once.
    if (spSaveChange->isEnabled()) {
        const auto choice =
            platform::AskChoice(kUnsavedQuestion, {QStringLiteral("Сохранить"), QStringLiteral("Не сохранять")});
        // No choice means the question was called off. The save runs only for kSave, and a failed
        // write returns false, so the caller keeps the records on screen.
        if (!choice || (*choice == kSave && !spSaveChangeClick())) return false;
    }
    spSaveChange->setEnabled(false);
    return true;
}

// ---- Adding a record ----

void TFormEditBase::spAddRecClick() {
    // The mode changes first, so clearing the question field below is ignored by mmEditQuestChange
    // and not compared with the selected record.
    spChange->setText(kConfirm);
    for (QWidget* control :
         {static_cast<QWidget*>(sgBaseRed), static_cast<QWidget*>(spAddRec), static_cast<QWidget*>(spDelRec),
          static_cast<QWidget*>(spChange), static_cast<QWidget*>(cbRazdel), static_cast<QWidget*>(eSearch)})
        control->setEnabled(false);
    Undo->setEnabled(false);  // the history steps wait until the addition ends
    Redo->setEnabled(false);
    eWord->clear();
    eWord->setReadOnly(false);
    sbCancel->setEnabled(true);
    mmEditQuest->clear();
    // The event filter notes Esc while browsing too. A press left over from then would abandon the
    // new addition at the first tick.
    escPressed_ = false;
    TimerFill->start();
    eWord->setFocus();
}

std::optional<std::string> TFormEditBase::NewRecordProblem() const {
    return verdan::NewRecordProblem(ToCp(eWord->text()), ToCp(mmEditQuest->toPlainText()));
}

void TFormEditBase::TimerFillTimer() {
    // Reads and clears the flag in one step, so one press ends one addition. Esc takes precedence
    // over the check of the input.
    if (std::exchange(escPressed_, false)) {
        TimerFill->stop();
        ResetEditor();
        return;
    }
    // Checked anew at each tick, so the button follows both fields without handlers of its own for
    // them: it goes off again when a valid entry is spoiled.
    spChange->setEnabled(!NewRecordProblem());
}

// One button serves both modes. While browsing it stores the edited question in the selected
// record; while adding it checks the new word, inserts the record and returns to browsing.
void TFormEditBase::spChangeClick() {
    spSaveChange->setEnabled(true);
    sgBaseRed->setEnabled(true);
    if (!Adding()) {
        if (model_->RecordAt(SelectedRow()))
            Record(new ChangeQuestionCommand(*model_, SelectedRow(), ToCp(mmEditQuest->toPlainText())));
        // The record now holds the text of the field, so there is nothing left to apply until the
        // next edit.
        spChange->setEnabled(false);
        return;
    }
    // The timer may not have seen the last key yet.
    if (NewRecordProblem()) return;
    const std::string word = ToCp(eWord->text());
    const verdan::FoundWord where = table_.FindWord(word);
    // A duplicate leaves the mode, the fields and the timer as they are, so the user can correct
    // the word and confirm again.
    if (where.found) {
        platform::ShowWarning(QStringLiteral("База данных уже содержит введённое слово!"));
        return;
    }
    TimerFill->stop();
    // Inserting a row can move the current row. With following off, that does not overwrite the
    // fields before the new record is selected.
    followSelection_ = false;
    Record(new AddRecordCommand(*model_, where.p, {word, ToCp(mmEditQuest->toPlainText())}));
    // Table rows count from 1: a record inserted with where.p of 4 is row 5. If the search hides
    // it, SelectRow turns to the next record shown.
    SelectRow(where.p + 1);
    followSelection_ = true;
    ResetEditor();
    spSaveChange->setEnabled(true);
}

void TFormEditBase::sbCancelClick() {
    TimerFill->stop();
    ResetEditor();
    sbCancel->setEnabled(false);
}

// ---- Changing and deleting ----

void TFormEditBase::mmEditQuestChange() {
    // While adding, the field belongs to no record yet, and TimerFill decides about the button.
    if (Adding()) return;
    const verdan::SectionRecord* record = model_->RecordAt(SelectedRow());
    // Compares in the stored code page. Typing a letter enables the button, and deleting that
    // letter disables it again, because the text equals the record once more.
    spChange->setEnabled(record && ToCp(mmEditQuest->toPlainText()) != record->question);
}

void TFormEditBase::spDelRecClick() {
    const int row = SelectedRow();
    if (!model_->RecordAt(row)) return;
    followSelection_ = false;
    Record(new DeleteRecordCommand(*model_, row));
    // The record after the deleted one has moved up into its row: deleting row 3 of 5 selects the
    // former row 4, now row 3.
    SelectRow(row);
    followSelection_ = true;
    // The fields show what the selected row holds now (nothing after the
    // last record), so "Изменить" can only change a record that is there.
    sgBaseRedSelectCell(SelectedRow());
    spSaveChange->setEnabled(true);
}

// ---- Searching ----

// The selected record stays selected, its fields untouched, when the search
// still shows it; otherwise the fields show the record selected instead.
void TFormEditBase::eSearchChange() {
    const int selected = SelectedRow();
    // Narrowing rebuilds the rows and may drop the current one; following it would replace an
    // unfinished edit in the question field.
    followSelection_ = false;
    model_->Search(ToCp(eSearch->text()));
    SelectRow(selected);
    followSelection_ = true;
    // If row 7 was selected and the search shows 3 and 9, row 9 is selected and its record
    // replaces the fields. If row 7 is still shown, nothing is loaded.
    if (SelectedRow() != selected) sgBaseRedSelectCell(SelectedRow());
}

// ---- The history ----

void TFormEditBase::Record(SectionChange* change) {
    // The stack takes ownership of the command and calls its redo() at once, which does the
    // change. Steps undone before are discarded, so they cannot be redone afterwards.
    History->push(change);
    spSaveChange->setEnabled(true);
}

void TFormEditBase::UndoClick() {
    if (Adding() || !History->canUndo()) return;
    History->undo();
    // After an undo, index() points at the step just undone. With three steps it falls from 3 to
    // 2, and command(2) is the third.
    ShowHistoryStep(History->command(History->index()));
}

void TFormEditBase::RedoClick() {
    if (Adding() || !History->canRedo()) return;
    History->redo();
    // After a redo, index() is one past the step just done, hence the 1 taken off: going from 2 to
    // 3, the step is command(2).
    ShowHistoryStep(History->command(History->index() - 1));
}

// The record the step touched is selected and shown in the fields; the
// section counts as saved again when the step leads back to the last save.
void TFormEditBase::ShowHistoryStep(const QUndoCommand* step) {
    followSelection_ = false;
    // The cast needs every command on the stack to be a SectionChange; Record, the one place that
    // pushes, takes no other type.
    SelectRow(static_cast<const SectionChange*>(step)->Row());
    followSelection_ = true;
    sgBaseRedSelectCell(SelectedRow());
    sgBaseRedDrawCell();
    spSaveChange->setEnabled(!History->isClean());
}

// ---- Saving and closing ----

bool TFormEditBase::spSaveChangeClick() {
    // When the combo box has just changed, it already names the new section while the table still
    // holds the old one. SectionOnEnter then gives the file the records belong to; at -1 the two
    // agree.
    const int section = SectionOnEnter != -1 ? SectionOnEnter : cbRazdel->currentIndex();
    bool written = false;
    if (table_.Loaded()) {
        try {
            table_.Write(SectionPath(section));
            // Reached only if Write did not throw, so after a failed write the button stays
            // enabled and the history intact.
            spSaveChange->setEnabled(false);
            History->clear();  // the file now holds what the steps did
            written = true;
        } catch (const verdan::UserError& e) {
            platform::ShowError(platform::FromUtf8(e.what()));
        }
    }
    SectionOnEnter = -1;
    return written;
}

// The close box: unsaved changes are asked about; an addition is abandoned.
void TFormEditBase::reject() {
    // Qt's close handling calls reject() and keeps the dialog open if it is still visible
    // afterwards, so returning here keeps the window and a running addition.
    if (!SaveOrDropChanges()) return;
    if (Adding()) sbCancelClick();
    QDialog::reject();
}

// Esc abandons an addition (TimerFill reads it); it does not close the window.
void TFormEditBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return event->accept();
    QDialog::keyPressEvent(event);
}

// An Esc press counts until the next tick of TimerFill, so a short tap
// between two ticks abandons the addition as well as a held key. In the
// search field Esc empties it first.
bool TFormEditBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        escPressed_ = true;
        if (watched == eSearch && !eSearch->text().isEmpty()) {
            eSearch->clear();
            // Consumes the key, so the press that empties the field does nothing more. With the
            // field already empty, Esc passes on as usual.
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && watched == cbRazdel) {
        cbRazdelEnter();
    }
    return QDialog::eventFilter(watched, event);
}
