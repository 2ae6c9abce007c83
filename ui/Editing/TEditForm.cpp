#include "ui/Editing/TEditForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "core/ClueLines.h"
#include "core/FittingWords.h"
#include "core/KeyFilters.h"
#include "ui/Editing/FittingWordsList.h"
#include "ui/Napravlenie/TNaprav.h"
#include "ui/Verdan/Crossword.h"
#include "ui/platform/Colours.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/DisabledReason.h"
#include "ui/platform/FilteredInputs.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Messages.h"
#include "ui/platform/SpeedButton.h"
#include "ui/platform/Text.h"

using verdan::RecordDirection;

namespace {

constexpr int kWordsWidth = 320;  // the fitting words beside the record
using platform::kNavy;
using platform::kSkyBlue;
using platform::Paint;

QWidget* NewPanel(QWidget* parent, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
    Paint(panel, QPalette::Window, kSkyBlue);
    return panel;
}

QLabel* NewCaption(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setFont(platform::PixelFont(platform::kTimes, 16, true));
    Paint(label, QPalette::WindowText, kNavy);
    return label;
}

QToolButton* NewSpeedButton(QWidget* parent, const char* name, const QString& caption, const QColor& colour,
                            const QRect& geometry) {
    return platform::NewSpeedButton(parent, name, caption, colour, platform::PixelFont(platform::kTimes, 19, true),
                                    geometry);
}

// Display-only controls keep their colours when disabled, so they stay readable.
void ReadableWhenDisabled(QWidget* w) {
    QPalette p = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Base})
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    w->setPalette(p);
}

bool ShiftHeld() { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

// The step's name in the history: "изменение записи 3 по горизонтали".
QString StepName(const QString& what, int number, RecordDirection direction) {
    return QStringLiteral("%1 %2 %3")
        .arg(what)
        .arg(number)
        .arg(direction == RecordDirection::Horizontal ? QStringLiteral("по горизонтали")
                                                      : QStringLiteral("по вертикали"));
}

}  // namespace

TEditForm::TEditForm(Crossword& crossword, Windows& windows)
    : crossword_(crossword), state_(crossword.state()), windows_(windows) {
    setObjectName("EditForm");
    setWindowTitle(QStringLiteral("Редактор записей"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(394 + kWordsWidth, 197);
    Paint(this, QPalette::Window, Qt::black);
    CreateControls();
}

void TEditForm::CreateControls() {
    Panel1 = NewPanel(this, {0, 0, 153, 160});
    Panel1->setObjectName("Panel1");
    Panel1->setEnabled(false);
    NewCaption(Panel1, "Номер вопроса:", {8, 8, 137, 24});
    UpDown1 = new QSpinBox(Panel1);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setGeometry(40, 36, 73, 26);
    UpDown1->setRange(1, 1);
    UpDown1->setWrapping(false);
    UpDown1->setAlignment(Qt::AlignCenter);
    UpDown1->setFont(platform::PixelFont(platform::kTimes, 16, true));
    eNumQuest1 = UpDown1->findChild<QLineEdit*>();
    eNumQuest1->setObjectName("eNumQuest1");
    eNumQuest1->setReadOnly(true);
    ReadableWhenDisabled(UpDown1);
    connect(UpDown1, &QSpinBox::valueChanged, this, [this] { platform::RunGuarded([this] { UpDown1MouseUp(); }); });

    auto* panel4 = NewPanel(Panel1, {8, 70, 137, 82});
    panel4->setObjectName("Panel4");
    panel4->setEnabled(false);
    rgOrient1 = new QGroupBox("Направление", panel4);
    rgOrient1->setObjectName("rgOrient1");
    rgOrient1->setGeometry(4, 2, 129, 78);
    rgOrient1->setFont(platform::PixelFont(platform::kTimes, 15, true));
    rgHorizontal = new QRadioButton("Горизонталь", rgOrient1);
    rgVertical = new QRadioButton("Вертикаль", rgOrient1);
    for (QWidget* w :
         {static_cast<QWidget*>(rgOrient1), static_cast<QWidget*>(rgHorizontal), static_cast<QWidget*>(rgVertical)})
        ReadableWhenDisabled(w);
    auto* radios = new QVBoxLayout(rgOrient1);
    radios->addWidget(rgHorizontal);
    radios->addWidget(rgVertical);

    auto* panel2 = NewPanel(this, {154, 0, 240, 160});
    panel2->setObjectName("Panel2");
    NewCaption(panel2, "Маска:", {6, 8, 70, 24});
    eMask1 = new QLineEdit(panel2);
    eMask1->setObjectName("eMask1");
    eMask1->setGeometry(82, 6, 150, 28);
    eMask1->setEnabled(false);
    ReadableWhenDisabled(eMask1);
    eMask1->setFont(platform::PixelFont(platform::kTimes, 19, true));
    NewCaption(panel2, "Ответ:", {6, 42, 70, 24});
    eAnswer1 = new platform::AnswerEdit(panel2);
    eAnswer1->setObjectName("eAnswer1");
    eAnswer1->setGeometry(82, 40, 150, 28);
    eAnswer1->setFont(platform::PixelFont(platform::kTimes, 19, true));
    connect(eAnswer1, &QLineEdit::textChanged, this, [this](const QString& text) {
        sbOk->setEnabled(!text.isEmpty());
        Words->Narrow(platform::ToCp(text));
    });
    NewCaption(panel2, "Вопрос:", {6, 76, 228, 22});
    mQuest1 = new platform::QuestionMemo(panel2);
    mQuest1->setObjectName("mQuest1");
    mQuest1->setGeometry(6, 100, 228, 54);
    mQuest1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mQuest1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    mQuest1->setFont(platform::PixelFont(platform::kTimes, 16, true, true));
    Paint(mQuest1, QPalette::Text, kNavy);
    connect(mQuest1, &QPlainTextEdit::textChanged, this,
            [this] { sbOk->setEnabled(!mQuest1->toPlainText().isEmpty()); });

    Words = new FittingWordsList(this);
    Words->setGeometry(394, 0, kWordsWidth, 197);
    Words->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Paint(Words, QPalette::Window, kSkyBlue);
    Words->onChosen = [this](const QString& word, const QString& question) { TakeFittingWord(word, question); };

    auto* panel3 = NewPanel(this, {0, 162, 394, 35});
    panel3->setObjectName("Panel3");
    sbOk = NewSpeedButton(panel3, "sbOk", "Изменить", QColor(0, 128, 0), {40, 4, 130, 27});
    sbOk->setEnabled(false);
    connect(sbOk, &QToolButton::clicked, this, [this] { platform::RunGuarded([this] { sbOkClick(); }); });
    platform::ExplainWhenDisabled(sbOk, [this] {
        return mQuest1->toPlainText().isEmpty() ? QStringLiteral("Впишите вопрос")
                                                : QStringLiteral("Впишите ответ по маске или измените вопрос");
    });
    sbCancel = NewSpeedButton(panel3, "sbCancel", "Отмена", Qt::red, {224, 4, 130, 27});
    connect(sbCancel, &QToolButton::clicked, this, [this] { sbCancelClick(); });
}

// Centred on the main window, which stays disabled while the editor is shown.
void TEditForm::ShowOverDisabledMain() {
    QWidget* main = MainWindow(windows_);
    main->setEnabled(false);
    move(main->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

// Closing in any way (Отмена, Esc, the close box) gives the main window back.
void TEditForm::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    Panel1->setEnabled(false);
    sbOk->setEnabled(false);
    if (QWidget* main = MainWindow(windows_)) main->setEnabled(true);
}

void TEditForm::sbCancelClick() { hide(); }

void TEditForm::EditRecordClick() {
    NumberCount = verdan::CountNumberedCells(state_.grid);
    state_.EditOrigin = 'M';
    Panel1->setEnabled(true);
    ShowNumber(1);
    if (NumberButtonClick(nullptr)) ShowOverDisabledMain();
}

// eNumQuest1 := number, within the up-down's range 1 .. NumberCount - 1,
// without loading a record.
void TEditForm::ShowNumber(int number) {
    const QSignalBlocker quiet(UpDown1);
    UpDown1->setRange(1, std::max(1, NumberCount - 1));
    UpDown1->setValue(number);
}

void TEditForm::UpDown1MouseUp() {
    state_.EditOrigin = 'M';
    NumberButtonClick(nullptr);
}

verdan::GridCell TEditForm::CellOfButton(const QToolButton* button) {
    const QString name = button->objectName();  // "PN" + column and row in two digits each
    return {name.mid(2, 2).toInt(), name.mid(4, 2).toInt()};
}

bool TEditForm::NumberButtonClick(QToolButton* sender) {
    if (!state_.Filled || platform::IsBusy()) return true;
    if (sender && ShiftHeld()) {
        const auto cell = CellOfButton(sender);
        ClearRecord(cell.x, cell.y);
        return true;
    }
    mQuest1->clear();
    eAnswer1->clear();
    RecordClueLine = 0;
    if (state_.EditOrigin == 'B' && sender) {
        Panel1->setEnabled(false);
        ShowOverDisabledMain();
        const auto cell = CellOfButton(sender);
        RecordCol = cell.x;
        RecordRow = cell.y;
        NumberCount = verdan::CountNumberedCells(state_.grid);
        ShowNumber(sender->text().toInt());
    } else {
        state_.EditOrigin = 'B';
        const auto cell = crossword_.CellOfNumber(eNumQuest1->text().toInt()).value_or(verdan::GridCell{});
        RecordCol = cell.x;
        RecordRow = cell.y;
    }
    loaded_ = RecordToLoad(RecordCol, RecordRow);
    eMask1->clear();
    Words->Clear();
    if (loaded_) LoadRecord(*loaded_);
    sbOk->setEnabled(false);
    // Only a double start loads nothing without a refusal: its direction question was cancelled.
    const bool cancelled = !loaded_ && verdan::IsDoubleStart(state_.grid.GridCodes[RecordCol][RecordRow]);
    if (cancelled && sender) hide();  // the click opened the editor for this record
    return !cancelled;
}

// The record that starts at (x, y); at a double start the direction dialog
// decides ('H' across, any other answer down). None at other cells and when
// the dialog is cancelled.
std::optional<TEditForm::LoadedRecord> TEditForm::RecordToLoad(int x, int y) {
    const std::int32_t code = state_.grid.GridCodes[x][y];
    auto direction = verdan::SingleStartDirection(code);
    if (!direction && verdan::IsDoubleStart(code))
        if (const auto answer = windows_.Naprav->AskDirection())
            direction = *answer == 'H' ? RecordDirection::Horizontal : RecordDirection::Vertical;
    if (!direction) return std::nullopt;
    return LoadedRecord{*direction, verdan::RecordLength(code, *direction)};
}

// The mask, the direction shown and the question of the record at RecordCol, RecordRow.
void TEditForm::LoadRecord(const LoadedRecord& record) {
    const auto& lines = crossword_.ClueLines();
    const verdan::ClueBook book{lines, state_.HorizClueCount};
    const bool horizontal = record.direction == RecordDirection::Horizontal;
    (horizontal ? rgHorizontal : rgVertical)->setChecked(true);
    const std::string mask = horizontal
                                 ? verdan::BuildHorizontalMask(state_.grid, book, RecordCol, RecordRow, record.length)
                                 : verdan::BuildVerticalMask(state_.grid, book, RecordCol, RecordRow, record.length);
    RecordClueLine = verdan::FindRecordClueLine(book, record.direction, crossword_.NumberAt(RecordCol, RecordRow));
    eMask1->setText(platform::FromCp(mask));
    if (RecordClueLine != 0) mQuest1->setPlainText(platform::FromCp(verdan::ClueQuestion(lines[RecordClueLine])));
    ShowFittingWords();
}

void TEditForm::ShowFittingWords() {
    Words->ShowRecord(state_.BaseFileName, state_.grid, state_.slotList,
                      verdan::RecordSlot(RecordCol, RecordRow, loaded_->direction, loaded_->length),
                      platform::ToCp(eMask1->text()));
}

// A chosen word goes into the fields as if typed; Изменить still confirms it.
void TEditForm::TakeFittingWord(const QString& word, const QString& question) {
    eAnswer1->setText(platform::FromCp(verdan::FilterAnswerText(platform::ToCp(word))));
    mQuest1->setPlainText(platform::FromCp(verdan::FilterQuestionText(platform::ToCp(question))));
}

void TEditForm::sbOkClick() {
    if (!loaded_) {
        platform::ShowWarning("Запись не выбрана: ни одна кнопка сетки не показывает этот номер.\rНичего не изменено.");
        return;
    }
    if (RecordClueLine == 0) {
        platform::ShowWarning("Строка этой записи не найдена в списке вопросов.\rНичего не изменено.");
        return;
    }
    const std::string answer = platform::ToCp(eAnswer1->text());
    if (!verdan::MaskMatches(answer, platform::ToCp(eMask1->text()))) {
        platform::ShowError("Проверьте соответствие введёного\r               слова его маске!");
        return;
    }
    CrosswordText before = crossword_.Text();
    crossword_.WriteRecordLetters(RecordCol, RecordRow, loaded_->direction, answer);
    const std::string question = platform::ToCp(mQuest1->toPlainText());
    crossword_.SetClueLine(RecordClueLine,
                           verdan::ReplaceClueQuestion(crossword_.ClueLines()[RecordClueLine], question));
    crossword_.RecordStep(
        StepName(QStringLiteral("изменение записи"), crossword_.NumberAt(RecordCol, RecordRow), loaded_->direction),
        std::move(before));
    eAnswer1->clear();
    sbOk->setEnabled(false);
    ShowFittingWords();  // the written word now stands in the grid
}

// Emptying a record: a double start asks for the direction first; a cancel
// or any other answer than 'H' or 'V' leaves everything as it is (false).
bool TEditForm::ClearRecord(int x, int y) {
    const std::int32_t code = state_.grid.GridCodes[x][y];
    if (auto direction = verdan::SingleStartDirection(code))
        state_.DirectionChoice = *direction == RecordDirection::Horizontal ? 'H' : 'V';
    else if (!verdan::IsDoubleStart(code) || !windows_.Naprav->AskDirection())
        return false;
    if (state_.DirectionChoice != 'H' && state_.DirectionChoice != 'V') return false;
    const auto direction = state_.DirectionChoice == 'H' ? RecordDirection::Horizontal : RecordDirection::Vertical;
    CrosswordText before = crossword_.Text();
    crossword_.EmptyRecord(x, y, direction, verdan::RecordLength(code, direction));
    crossword_.RecordStep(StepName(QStringLiteral("очистку записи"), crossword_.NumberAt(x, y), direction),
                          std::move(before));
    return true;
}
