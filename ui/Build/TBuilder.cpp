/*
 * Builds the editor window from fixed coordinates, connects its controls to their handlers and
 * routes its keys, showing and closing. Button clicks and grid presses reach their handlers
 * through RunGuarded. Keys come from an event filter on the whole application, which narrows them
 * to this window and passes them through KeyPreview to FormKeyDown, so the focused control does
 * not act on them. The panel and the grid must exist before ConnectCommands, which dereferences
 * their pointers.
 */
#include "ui/Build/TBuilder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "ui/Build/EditorTable.h"
#include "ui/platform/Colours.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/SpeedButton.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(at);
    return label;
}

// A read-only edit whose value changes only through its up-down control.
QSpinBox* MakeUpDownEdit(QWidget* parent, const char* name, int minimum, int maximum, int step, int value, QRect at) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setGeometry(at);
    // The range has to come before the value: a new QSpinBox holds 0 to 99 and clamps to it, so
    // the scale's starting 100 would become 99.
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setValue(value);
    spin->setWrapping(false);
    spin->setFont(platform::PixelFont(platform::kTimes, 15, true));
    // Only the inner line edit is read-only. Setting the spin box itself read-only would stop its
    // arrows as well.
    spin->findChild<QLineEdit*>()->setReadOnly(true);
    return spin;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QColor& color, QRect at,
                        bool enabled) {
    QToolButton* button =
        platform::NewSpeedButton(parent, name, caption, color, platform::PixelFont(platform::kTimes, 13, true), at);
    button->setEnabled(enabled);
    return button;
}

}  // namespace

TBuilder::TBuilder(verdan::ProgramState& state, Windows& windows)
    : QDialog(MainWindow(windows), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), state_(state), windows_(windows) {
    setObjectName("Builder");
    setWindowTitle(QStringLiteral("Редактор шаблонов"));
    setFixedSize(790, 567);
    CreatePanel();
    CreateTable();
    CreateHistory();
    ConnectCommands();
    // Installed last, when all the controls exist. Qt drops the filter by itself when the window
    // is destroyed.
    qApp->installEventFilter(this);
}

void TBuilder::CreatePanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, 170, 567);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    platform::Paint(Panel1, QPalette::Window, platform::kSkyBlue);
    Panel1->setAutoFillBackground(true);

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(8, 8, 154, 60);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label1 = MakeLabel(Panel2, "Label1", QStringLiteral("Количество букв:"), {8, 6, 138, 18});
    CountLetter = MakeUpDownEdit(Panel2, "CountLetter", verdan::kMinWord, verdan::kMaxWord, 1, 2, {40, 28, 70, 24});
    CountLetter->findChild<QLineEdit*>()->setMaxLength(1);

    GB1 = new QGroupBox(QStringLiteral("Направление"), Panel1);
    GB1->setObjectName("GB1");
    GB1->setGeometry(8, 76, 154, 68);
    RBH = new QRadioButton(QStringLiteral("Горизонталь"), GB1);
    RBH->setObjectName("RBH");
    RBH->setGeometry(10, 20, 136, 20);
    RBH->setChecked(true);
    RBV = new QRadioButton(QStringLiteral("Вертикаль"), GB1);
    RBV->setObjectName("RBV");
    RBV->setGeometry(10, 42, 136, 20);

    MakeLabel(Panel1, "Label2", QStringLiteral("X := "), {12, 160, 36, 24});
    eDispX = MakeUpDownEdit(Panel1, "eDispX", 1, verdan::kEditorSize, 1, 1, {48, 160, 60, 24});
    MakeLabel(Panel1, "Label3", QStringLiteral("Y := "), {12, 190, 36, 24});
    eDispY = MakeUpDownEdit(Panel1, "eDispY", 1, verdan::kEditorSize, 1, 1, {48, 190, 60, 24});
    SBDisplace =
        MakeButton(Panel1, "SBDisplace", QStringLiteral("Сместить"), QColor(0, 0, 128), {8, 222, 154, 26}, false);

    MakeLabel(Panel1, "Label4", QStringLiteral("Масштабирование:"), {12, 256, 146, 18});
    // Steps of 4 from 48 meet both the starting value and the upper end: 48 + 13 × 4 = 100 and 48
    // + 23 × 4 = 140. The value is set before valueChanged is connected, so building the panel
    // does not call edScaleChange.
    edScale = MakeUpDownEdit(Panel1, "edScale", 48, 140, 4, 100, {40, 276, 70, 24});
    Label5 = MakeLabel(Panel1, "Label5", QStringLiteral("Симметрия:"), {12, 306, 146, 18});
    cbSymmetry = new QComboBox(Panel1);
    cbSymmetry->setObjectName("cbSymmetry");
    cbSymmetry->setGeometry(8, 326, 154, 24);
    // In the order of verdan::Symmetry.
    cbSymmetry->addItems({QStringLiteral("Без симметрии"), QStringLiteral("Центральная"), QStringLiteral("Зеркальная"),
                          QStringLiteral("По обеим осям")});
    cbSymmetry->setToolTip(
        QStringLiteral("Слово ставится и удаляется вместе с его отражениями относительно центра шаблона"));

    SBUndo = MakeButton(Panel1, "SBUndo", QStringLiteral("Отменить"), QColor(0, 0, 128), {8, 360, 75, 28}, false);
    SBRedo = MakeButton(Panel1, "SBRedo", QStringLiteral("Повторить"), QColor(0, 0, 128), {87, 360, 75, 28}, false);

    SBClearTable = MakeButton(Panel1, "SBClearTable", QStringLiteral("Очистить"), Qt::red, {8, 400, 154, 28}, false);
    const QColor green(0, 128, 0);
    // Of the panel's command buttons only this one starts enabled; the others wait until there is
    // something to act on.
    SBOpenShab = MakeButton(Panel1, "SBOpenShab", QStringLiteral("Открыть"), green, {8, 436, 154, 28}, true);
    SBSaveShab = MakeButton(Panel1, "SBSaveShab", QStringLiteral("Сохранить"), green, {8, 472, 154, 28}, false);
    SBSaveAsShab =
        MakeButton(Panel1, "SBSaveAsShab", QStringLiteral("Сохранить как..."), green, {8, 508, 154, 28}, false);
    SlotCountLabel = MakeLabel(Panel1, "SlotCountLabel", {}, {12, 541, 146, 20});
    SlotCountLabel->setFont(platform::PixelFont(platform::kTimes, 15, true));
}

void TBuilder::CreateTable() {
    Table = new EditorTable(this);
    // Starts one pixel right of the 170-pixel panel and ends at 171 + 618 = 789, one pixel short
    // of the window's width; the height of 566 leaves one pixel below too.
    Table->setGeometry(171, 0, 618, 566);
    Table->setFont(platform::PointFont(platform::kTimes, 12, true));
    Table->drawCell = [this](QPainter& painter, int column, int row, const QRect& rect, bool selected) {
        TableDrawCell(painter, column, row, rect, selected);
    };
}

void TBuilder::ConnectCommands() {
    connect(Table, &EditorTable::MouseMoved, this, [this](QPoint p) { TableMouseMove(p); });
    connect(Table, &EditorTable::MousePressed, this,
            [this](const QMouseEvent& e, bool second) { platform::RunGuarded([&] { TableMouseDown(e, second); }); });
    // Both clicked here and activated below report the user's choice, not setChecked or
    // setCurrentIndex, so a choice made in code does not call edScaleEnter. The scale's
    // valueChanged differs: it also fires when code sets a new value.
    for (QRadioButton* rb : {RBH, RBV}) connect(rb, &QRadioButton::clicked, this, [this] { edScaleEnter(); });
    connect(cbSymmetry, &QComboBox::activated, this, [this] { edScaleEnter(); });
    connect(edScale, &QSpinBox::valueChanged, this, [this](int value) { edScaleChange(value); });
    // Undo and redo are not in this table, so their buttons get no handler here.
    const std::pair<QToolButton*, void (TBuilder::*)()> commands[] = {{SBClearTable, &TBuilder::SBClearTableClick},
                                                                      {SBOpenShab, &TBuilder::SBOpenShabClick},
                                                                      {SBSaveShab, &TBuilder::SBSaveShabClick},
                                                                      {SBSaveAsShab, &TBuilder::SBSaveAsShabClick},
                                                                      {SBDisplace, &TBuilder::SBDisplaceClick}};
    // The handler is copied into the lambda because the table is local and gone by the time a
    // button is clicked.
    for (const auto& [button, handler] : commands)
        connect(button, &QToolButton::clicked, this,
                [this, h = handler] { platform::RunGuarded([&] { (this->*h)(); }); });
}

void TBuilder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. FormShow runs only for a show made by the program, so a restore does not set the
    // editor up again.
    if (!event->spontaneous()) platform::RunGuarded([this] { FormShow(); });
}

void TBuilder::closeEvent(QCloseEvent* event) {
    // The question comes before any cleanup: a refusal ignores the event, which keeps the window
    // open with its state intact, and FormClose runs only once closing is settled.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    QDialog::closeEvent(event);
}

// Key preview: the window sees every key of its controls first and keeps
// it, all but F1, which opens the help; the edits and the direction buttons
// hand the focus back to the grid.
bool TBuilder::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the events of every object in the application. Other dialogs, and the
    // drop-down list of the symmetry box, are windows of their own, so their keys pass untouched.
    if (!widget || widget->window() != this) return false;
    // The focus event itself is not kept: KeyPreview returns false for it, and the edit still
    // receives it after edScaleEnter has run.
    if (event->type() == QEvent::FocusIn && IsUpDownEdit(widget)) edScaleEnter();
    return KeyPreview(event);
}

// The up-down edits, or the line edits inside them.
bool TBuilder::IsUpDownEdit(QWidget* widget) const {
    for (QSpinBox* edit : {CountLetter, eDispX, eDispY, edScale})
        if (widget == edit || widget->parentWidget() == edit) return true;
    return false;
}

// Returning true ends the event here, so the focused control never gets it; returning false
// delivers it as usual.
bool TBuilder::KeyPreview(QEvent* event) {
    switch (event->type()) {
        // Qt sends this ahead of the key press to ask whether the control wants the key. Accepting
        // it skips the shortcuts and brings the key back as a KeyPress; ignoring it lets a
        // shortcut such as Ctrl+Z take the key, and then no KeyPress follows.
        case QEvent::ShortcutOverride:
            // Ctrl combinations go on to the window's shortcuts (undo and
            // redo); a combination that none takes still arrives here as a
            // key press and is kept.
            if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)
                event->ignore();
            else
                event->accept();
            return true;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1) return false;
            // Set before FormKeyDown is called, so the handler already finds the flag up for the
            // space press itself.
            if (key->key() == Qt::Key_Space) spaceHeld_ = true;
            FormKeyDown(key->key());
            return true;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            // A held key can arrive as repeated release and press pairs marked as auto-repeat.
            // Skipping those releases keeps the flag up until the key is really let go.
            if (key->key() == Qt::Key_Space && !key->isAutoRepeat()) spaceHeld_ = false;
            return true;
        }
        default: return false;
    }
}
