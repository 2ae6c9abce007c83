#include "ui/EditBaseWord/TFormEditBase.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "core/Errors.h"
#include "ui/platform/Colours.h"
#include "ui/platform/DisabledReason.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/SpeedButton.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Pump.h"
#include "ui/platform/Text.h"

using platform::FromCp;
using platform::ToCp;

namespace {

const QString kBrowse = QStringLiteral("Изменить");
constexpr int kNumberColumnWidth = 30;  // the narrowest; wider for long sections
const QString kConfirm = QStringLiteral("Подтвердить");
const QString kUnsavedQuestion =
    QStringLiteral("Не сохранены изменения текущего раздела!\r                  Выполнить?");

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

    model_ = new SectionModel(table_, this);
    sgBaseRed = new QTableView(this);
    sgBaseRed->setModel(model_);
    sgBaseRed->setGeometry(210, 8, 404, 238);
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

    spSaveChange = SpeedButton(this, QStringLiteral("Сохранить текущие изменения в файле БД"), Qt::darkGreen,
                               {210, 252, 404, 28});
    spSaveChange->setEnabled(false);

    TimerFill = new QTimer(this);
    TimerFill->setInterval(100);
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
    connect(sgBaseRed->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (followSelection_ && current.isValid()) sgBaseRedSelectCell(current.row() + 1);
            });
    const auto rowsChanged = [this] {
        sgBaseRedDrawCell();
        FitNumberColumn();
    };
    connect(model_, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(model_, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { sgBaseRedDrawCell(); });
    platform::ExplainWhenDisabled(spChange, [this] { return WhyNoChange(); });
    // Esc is read from the window's own key events; cbRazdel's focus is its OnEnter.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// ---- Showing and loading ----

void TFormEditBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    if (const QWidget* main = MainWindow(windows_); main && main->isVisible())
        move(main->frameGeometry().center() - rect().center());
    FormShow();
}

void TFormEditBase::FormShow() {
    SectionOnEnter = -1;
    model_->Unload();
    LoadSection();
    spSaveChange->setEnabled(false);
    ResetEditor();
    sgBaseRed->setFocus();
}

std::filesystem::path TFormEditBase::SectionPath(int section) const {
    return verdan::SectionFilePath(state_.AppDir, verdan::kSections[section].name);
}

// A section that cannot be read stays unloaded: shown empty, not editable.
void TFormEditBase::LoadSection() {
    try {
        model_->Load(SectionPath(cbRazdel->currentIndex()));
    } catch (const verdan::UserError& e) {
        platform::ShowError(platform::FromUtf8(e.what()));
    }
    spAddRec->setEnabled(table_.Loaded());
    SelectRow(1);
}

void TFormEditBase::SelectRow(int row) {
    const QModelIndex index = model_->index(row - 1, 0);
    sgBaseRed->selectionModel()->setCurrentIndex(index,
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    sgBaseRed->scrollTo(index);
}

int TFormEditBase::SelectedRow() const {
    const QModelIndex current = sgBaseRed->selectionModel()->currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

// ---- Modes ----

bool TFormEditBase::Adding() const { return spChange->text() == kConfirm; }

void TFormEditBase::ResetEditor() {
    for (QWidget* control : {static_cast<QWidget*>(sgBaseRed), static_cast<QWidget*>(spDelRec),
                             static_cast<QWidget*>(spChange), static_cast<QWidget*>(cbRazdel)})
        control->setEnabled(true);
    spAddRec->setEnabled(table_.Loaded());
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
    spChange->setEnabled(false);
}

void TFormEditBase::sgBaseRedDrawCell() {
    spDelRec->setEnabled(table_.RecordCount() > 0 && !Adding());
}

QString TFormEditBase::WhyNoChange() const {
    if (Adding()) return platform::FromUtf8(NewRecordProblem().value_or(std::string()));
    if (!model_->RecordAt(SelectedRow())) return QStringLiteral("В разделе нет записей");
    return QStringLiteral("Вопрос выбранной записи не изменён");
}

// The number column as wide as the number of the last row.
void TFormEditBase::FitNumberColumn() {
    const QString widest = QString::number(model_->rowCount());
    const int margins = 2 * (sgBaseRed->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 4;
    const int needed = sgBaseRed->fontMetrics().horizontalAdvance(widest) + margins;
    sgBaseRed->setColumnWidth(0, std::max(kNumberColumnWidth, needed));
}

// ---- Choosing another section ----

void TFormEditBase::cbRazdelEnter() { SectionOnEnter = cbRazdel->currentIndex(); }

void TFormEditBase::cbRazdelChange() {
    platform::PumpEvents();
    const int shown = SectionOnEnter;
    cbRazdel->setEnabled(false);
    if (!SaveOrDropChanges()) {
        // The records stay on screen unsaved; so does the section they belong to.
        if (shown >= 0) {
            const QSignalBlocker blocker(cbRazdel);
            cbRazdel->setCurrentIndex(shown);
        }
        cbRazdel->setEnabled(true);
        return;
    }
    model_->Unload();
    LoadSection();
    cbRazdel->setEnabled(true);
    sgBaseRedSelectCell(1);
    SectionOnEnter = -1;
}

bool TFormEditBase::SaveOrDropChanges() {
    if (spSaveChange->isEnabled() && platform::AskConfirmation(kUnsavedQuestion) && !spSaveChangeClick())
        return false;
    spSaveChange->setEnabled(false);
    return true;
}

// ---- Adding a record ----

void TFormEditBase::spAddRecClick() {
    spChange->setText(kConfirm);
    for (QWidget* control : {static_cast<QWidget*>(sgBaseRed), static_cast<QWidget*>(spAddRec),
                             static_cast<QWidget*>(spDelRec), static_cast<QWidget*>(spChange),
                             static_cast<QWidget*>(cbRazdel)})
        control->setEnabled(false);
    eWord->clear();
    eWord->setReadOnly(false);
    sbCancel->setEnabled(true);
    mmEditQuest->clear();
    escPressed_ = false;
    TimerFill->start();
    eWord->setFocus();
}

std::optional<std::string> TFormEditBase::NewRecordProblem() const {
    return verdan::NewRecordProblem(ToCp(eWord->text()), ToCp(mmEditQuest->toPlainText()));
}

void TFormEditBase::TimerFillTimer() {
    if (std::exchange(escPressed_, false)) {
        TimerFill->stop();
        ResetEditor();
        return;
    }
    spChange->setEnabled(!NewRecordProblem());
}

void TFormEditBase::spChangeClick() {
    spSaveChange->setEnabled(true);
    sgBaseRed->setEnabled(true);
    if (!Adding()) {
        if (model_->RecordAt(SelectedRow())) model_->ChangeQuestion(SelectedRow(), ToCp(mmEditQuest->toPlainText()));
        spChange->setEnabled(false);
        return;
    }
    // The timer may not have seen the last key yet.
    if (NewRecordProblem()) return;
    const std::string word = ToCp(eWord->text());
    const verdan::FoundWord where = table_.FindWord(word);
    if (where.found) {
        platform::ShowWarning(QStringLiteral("База данных уже содержит введённое слово!"));
        return;
    }
    TimerFill->stop();
    followSelection_ = false;
    model_->InsertRecord(where.p, {word, ToCp(mmEditQuest->toPlainText())});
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
    if (Adding()) return;
    const verdan::SectionRecord* record = model_->RecordAt(SelectedRow());
    spChange->setEnabled(record && ToCp(mmEditQuest->toPlainText()) != record->question);
}

void TFormEditBase::spDelRecClick() {
    const int row = SelectedRow();
    if (!model_->RecordAt(row)) return;
    followSelection_ = false;
    model_->DeleteRecord(row);
    SelectRow(std::max(1, std::min(row, table_.RecordCount())));
    followSelection_ = true;
    // The fields show what the selected row holds now (nothing after the
    // last record), so "Изменить" can only change a record that is there.
    sgBaseRedSelectCell(SelectedRow());
    spSaveChange->setEnabled(true);
}

// ---- Saving and closing ----

bool TFormEditBase::spSaveChangeClick() {
    const int section = SectionOnEnter != -1 ? SectionOnEnter : cbRazdel->currentIndex();
    bool written = false;
    if (table_.Loaded()) {
        try {
            table_.Write(SectionPath(section));
            spSaveChange->setEnabled(false);
            written = true;
        } catch (const verdan::UserError& e) {
            platform::ShowError(platform::FromUtf8(e.what()));
        }
    }
    SectionOnEnter = -1;
    return written;
}

// The close box: an addition is abandoned, unsaved changes are asked about.
void TFormEditBase::reject() {
    if (Adding()) sbCancelClick();
    if (!SaveOrDropChanges()) return;
    QDialog::reject();
}

// Esc abandons an addition (TimerFill reads it); it does not close the window.
void TFormEditBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return event->accept();
    QDialog::keyPressEvent(event);
}

// An Esc press counts until the next tick of TimerFill, so a short tap
// between two ticks abandons the addition as well as a held key.
bool TFormEditBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        escPressed_ = true;
    else if (event->type() == QEvent::FocusIn && watched == cbRazdel)
        cbRazdelEnter();
    return QDialog::eventFilter(watched, event);
}
