// The template editor's grid: showing, drawing, the preview, the mouse and the keys.
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>

#include "ui/Build/EditorTable.h"
#include "ui/Build/FieldCommands.h"
#include "ui/Build/TBuilder.h"
#include "ui/Napravlenie/TNaprav.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Pump.h"
#include "ui/platform/Text.h"

namespace {

// The shift state of a mouse press: held keys and buttons, and the second
// press of a double-click.
enum ShiftFlag : unsigned { kShift = 1, kAlt = 2, kCtrl = 4, kLeft = 8, kRight = 16, kMiddle = 32, kDouble = 64 };

// Packs the whole state into one number so that TableMouseDown can compare it for equality, where
// any extra key or button makes a different value. The second press of a double-click with Ctrl
// and the left button gives 4 + 8 + 64 = 76.
unsigned ShiftStateOf(const QMouseEvent& e, bool secondPress) {
    unsigned s = 0;
    if (e.modifiers() & Qt::ShiftModifier) s |= kShift;
    if (e.modifiers() & Qt::AltModifier) s |= kAlt;
    if (e.modifiers() & Qt::ControlModifier) s |= kCtrl;
    if (e.buttons() & Qt::LeftButton) s |= kLeft;
    if (e.buttons() & Qt::RightButton) s |= kRight;
    if (e.buttons() & Qt::MiddleButton) s |= kMiddle;
    if (secondPress) s |= kDouble;
    return s;
}

// A shrunk picture loses its own frame, so letter cells get one drawn over
// it that stays visible at every scale: 1 pixel on the larger cells, 2 on
// the small ones.
void DrawLetterCellFrame(QPainter& painter, const QRect& rect) {
    // At scale 76 a cell is 19 pixels and gets the 2-pixel frame; at scale 80 it is 20 and gets 1.
    const int width = rect.width() < 20 ? 2 : 1;
    painter.fillRect(rect.x(), rect.y(), rect.width(), width, Qt::black);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: for 19 rows from 0 and
    // a width of 2 the strip starts at 17 and covers 17 and 18. The right edge works the same way.
    painter.fillRect(rect.x(), rect.bottom() - width + 1, rect.width(), width, Qt::black);
    painter.fillRect(rect.x(), rect.y(), width, rect.height(), Qt::black);
    painter.fillRect(rect.right() - width + 1, rect.y(), width, rect.height(), Qt::black);
}

}  // namespace

void TBuilder::FormShow() {
    EditorScale = 100;
    edScale->setValue(100);
    // A spin box reports no change when it already holds 100, so the scale is applied directly
    // too; this gives the table its 25-pixel cells and its font.
    edScaleChange(100);
    PlacementAllowed = true;
    Table->SetSelection({});
    ClearEditorGrid();
    History->clear();
    EnableEditCommands(false);
    eDispX->setValue(1);
    eDispY->setValue(1);
    EditorFile.clear();
    failedFile_.clear();
    const QString picture = platform::FromPath(state_.AppDir / "Panel" / "Panel_Small.bmp");
    CellPicture = QPixmap(picture);
    if (CellPicture->isNull()) {
        CellPicture.reset();
        platform::ShowError(QStringLiteral("Не удалось открыть файл ") + picture +
                            QStringLiteral(".\rКлетки шаблона будут показаны без рисунка."));
    }
    // This comes after the clearing above, which would otherwise wipe the template and its history
    // step. As a recorded change it counts as unsaved until it is written to a file. The reset
    // makes the next plain showing start with an empty field.
    if (templateToShow_) {
        Record(new ReplaceFieldCommand(field, *templateToShow_));
        templateToShow_.reset();
        EnableEditCommands(true);
    }
    Table->setFocus();
}

// The template is only kept here; FormShow puts it into the field, after its own clearing. The
// combo box entries must stand in the order of the Symmetry values, as CheckedSymmetry casts the
// index back.
void TBuilder::ExecWithTemplate(const verdan::EditorField& made, verdan::Symmetry symmetry) {
    templateToShow_ = made;
    cbSymmetry->setCurrentIndex(static_cast<int>(symmetry));
    exec();
}

void TBuilder::ClearEditorGrid() {
    field.Clear();
    FieldChanged();
}

// Must follow every change of the field, since neither the grid nor the slot count watches it. The
// count turns red only above kMaxSlots; exactly kMaxSlots is still black.
void TBuilder::FieldChanged() {
    Table->viewport()->update();
    const int count = verdan::CountSlots(field);
    SlotCountLabel->setText(QStringLiteral("Слов: %1 из %2").arg(count).arg(verdan::kMaxSlots));
    QPalette palette = SlotCountLabel->palette();
    palette.setColor(QPalette::WindowText, count > verdan::kMaxSlots ? Qt::red : Qt::black);
    SlotCountLabel->setPalette(palette);
}

void TBuilder::TableDrawCell(QPainter& painter, int column, int row, const QRect& rect, bool selected) {
    // Marks are indexed by column first. A letter cell wins over the preview, so where a previewed
    // slot crosses existing letters only its empty cells turn green or red.
    if (field.EditorMarks[column][row] == 1) {
        if (CellPicture)
            painter.drawPixmap(rect, *CellPicture);
        else
            painter.fillRect(rect, QColor(70, 70, 110));
        DrawLetterCellFrame(painter, rect);
    } else if (selected) {
        painter.fillRect(rect, PlacementAllowed ? QColor(0, 128, 0) : QColor(255, 0, 0));
    }
}

std::uint8_t TBuilder::CheckedDirection() const { return RBH->isChecked() ? verdan::kHorizontal : verdan::kVertical; }

verdan::Symmetry TBuilder::CheckedSymmetry() const { return static_cast<verdan::Symmetry>(cbSymmetry->currentIndex()); }

verdan::SlotPlace TBuilder::PreviewedSlot() const {
    return {CheckedDirection(), EditorCol, EditorRow, CountLetter->value()};
}

void TBuilder::TableMouseMove(QPoint point) {
    const QPoint cell = Table->CellAt(point);
    EditorCol = cell.x();
    EditorRow = cell.y();
    CheckPreview();
}

void TBuilder::CheckPreview() {
    // Refused until proven otherwise: with the pointer on a header or off the grid the early
    // return leaves no placement for a press to make.
    PlacementAllowed = false;
    if (!verdan::InEditorBody(EditorCol, EditorRow)) return;
    PlacementAllowed = verdan::CheckSymmetricPlacement(field, CheckedSymmetry(), PreviewedSlot());
    ShowSlotPreview();
}

// The slot and, with a symmetry, its images, as far as they lie in the body.
void TBuilder::ShowSlotPreview() {
    // A horizontal slot of 5 letters at column 3, row 2 becomes the rectangle 3, 2, 5 by 1.
    // Clipping starts at 1 because column 0 and row 0 are the headers.
    const auto cells = [](const verdan::SlotPlace& s) {
        const QRect slot =
            s.direction == verdan::kHorizontal ? QRect(s.x, s.y, s.length, 1) : QRect(s.x, s.y, 1, s.length);
        return slot & QRect(1, 1, verdan::kEditorSize, verdan::kEditorSize);
    };
    const std::vector<verdan::SlotPlace> placed = verdan::SymmetricPlacement(field, CheckedSymmetry(), PreviewedSlot());
    QList<QRect> images;
    // The first place is the slot under the pointer and the rest are its images, so the list must
    // not be empty here.
    for (size_t i = 1; i < placed.size(); ++i) images.append(cells(placed[i]));
    Table->SetSelection(cells(placed.front()), images);
}

void TBuilder::TableMouseDown(const QMouseEvent& event, bool secondPress) {
    const unsigned s = ShiftStateOf(event, secondPress);
    const bool left = event.button() == Qt::LeftButton;
    // Zooming returns before the pointer's cell is taken, so such a press neither places nor
    // removes a slot. Double-clicks count as well, so quick repeated clicks keep zooming.
    if (left && spaceHeld_ && (s == (kCtrl | kLeft) || s == (kCtrl | kLeft | kDouble))) return Zoom(+4);
    if (left && spaceHeld_ && (s == (kAlt | kCtrl | kLeft) || s == (kAlt | kCtrl | kLeft | kDouble))) return Zoom(-4);
    // The press acts on the cell under it, also when the field has moved
    // under a resting pointer since the last preview.
    TableMouseMove(event.position().toPoint());
    // The exact comparison leaves out the second press of a double-click, which carries kDouble: a
    // double-click places one slot, not two.
    if (left && s == kLeft && PlacementAllowed) PlaceSlot(CheckedDirection());
    if (left && s == (kShift | kLeft)) {
        if (verdan::InEditorBody(EditorCol, EditorRow)) RemoveSlotAt(EditorCol, EditorRow);
        Table->SetSelection({});  // the preview before the removal no longer holds
    }
    if (PlacementAllowed) EnableEditCommands(true);
}

// A step past either end of the box's range is dropped, and the check on the int comes before the
// narrowing to eight bits. Each step of 4 changes the cell by one pixel: 100 gives 25, 104 gives
// 26.
void TBuilder::Zoom(int step) {
    const int scale = EditorScale + step;
    if (scale < edScale->minimum() || scale > edScale->maximum()) return;
    EditorScale = static_cast<std::uint8_t>(scale);
    edScale->setValue(scale);
    platform::PumpEvents();
}

void TBuilder::PlaceSlot(std::uint8_t direction) {
    // The length or direction may have changed by key since the preview,
    // so the rules decide again on what is placed now.
    const int before = verdan::CountSlots(field);
    // Record tells whether the history kept the command, so a refused placement leaves
    // PlacementAllowed false.
    PlacementAllowed =
        Record(new PlaceSlotCommand(field, CheckedSymmetry(), {direction, EditorCol, EditorRow, CountLetter->value()}));
    const int now = verdan::CountSlots(field);
    // Warns once, on crossing the limit, and the slot stays. The test compares both sides because
    // one placement with its symmetric images can add several slots.
    if (before <= verdan::kMaxSlots && now > verdan::kMaxSlots)
        platform::ShowWarning(platform::FromUtf8(verdan::TooManySlotsWarning(now)));
}

// Direction and length come from the slot found in the field, not from the controls. A direction
// question left unanswered is passed on as 0, and when no slot is found the history is untouched.
void TBuilder::RemoveSlotAt(int column, int row) {
    const auto slot =
        verdan::SlotStartingAt(field, column, row, [this] { return windows_.Naprav->AskDirection().value_or(0); });
    if (slot)
        PlacementAllowed =
            Record(new RemoveSlotCommand(field, CheckedSymmetry(), {slot->direction, column, row, slot->length}));
}

void TBuilder::FormKeyDown(int key) {
    switch (key) {
        case Qt::Key_Left:
        // With two directions either arrow simply switches to the other one.
        case Qt::Key_Right: (RBH->isChecked() ? RBV : RBH)->setChecked(true); break;
        case Qt::Key_Up:
            // The length wraps around: Up at kMaxWord goes to kMinWord, and Down does the reverse.
            CountLetter->setValue(CountLetter->value() >= verdan::kMaxWord ? verdan::kMinWord
                                                                           : CountLetter->value() + 1);
            break;
        case Qt::Key_Down:
            CountLetter->setValue(CountLetter->value() <= verdan::kMinWord ? verdan::kMaxWord
                                                                           : CountLetter->value() - 1);
            break;
        default: break;
    }
}

// Hands the focus straight back to the grid, so that the scale box does not keep the keyboard.
void TBuilder::edScaleEnter() { Table->setFocus(); }

void TBuilder::EnableEditCommands(bool enabled) {
    for (QToolButton* b : {SBClearTable, SBSaveShab, SBSaveAsShab, SBDisplace}) b->setEnabled(enabled);
}
