#pragma once
// The template editor over a whole program, driven by mouse and keys as the
// user drives it, for the template editor tests.
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "tests/support/UiFixture.h"
#include "ui/Build/EditorTable.h"
#include "ui/Build/TBuilder.h"
#include "ui/Napravlenie/TNaprav.h"

namespace verdan::test {

inline const QString kUnsaved = "Последние изменения не были сохранены.\r          Вы хотите сделать это?";
inline const QString kCloseQuestion = "Не сохранены изменения в текущем шаблоне!\r       Подтверждаете закрытие формы?";
inline const QColor kGreen(0, 128, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kCream(255, 251, 240);

class Builder : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        platform::Script quiet;
        b().show();
    }
    void TearDown() override {
        b().SBSaveShab->setEnabled(false);
        b().close();
        ProgramTest::TearDown();
    }
    TBuilder& b() { return *program->windows().Builder; }

    // The centre of a cell, scrolling the grid so that it is in sight.
    QPoint At(int column, int row) {
        if (!b().Table->viewport()->rect().contains(b().Table->CellRect(column, row))) {
            b().Table->horizontalScrollBar()->setValue(std::max(0, column - 10));
            b().Table->verticalScrollBar()->setValue(std::max(0, row - 10));
        }
        return b().Table->CellRect(column, row).center();
    }
    void Aim(std::uint8_t direction, int length) {
        (direction == kHorizontal ? b().RBH : b().RBV)->setChecked(true);
        b().CountLetter->setValue(length);
    }
    void MoveTo(int column, int row) {
        const QPoint p = At(column, row);
        QMouseEvent move(QEvent::MouseMove, p, b().Table->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(b().Table->viewport(), &move);
    }
    void Press(int column, int row, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(b().Table->viewport(), button, keys, At(column, row));
        QTest::mouseRelease(b().Table->viewport(), button, keys, At(column, row));
    }
    void Draw(std::uint8_t direction, int column, int row, int length) {
        Aim(direction, length);
        MoveTo(column, row);
        ASSERT_TRUE(b().PlacementAllowed) << column << "," << row;
        Press(column, row);
    }
    QColor ColorOf(int column, int row) {
        const QPoint p = At(column, row);
        return b().Table->viewport()->grab().toImage().pixelColor(p);
    }
    void DisableEditCommands() {
        for (QToolButton* button : {b().SBClearTable, b().SBSaveShab, b().SBSaveAsShab, b().SBDisplace})
            button->setEnabled(false);
    }
    bool EditCommandsEnabled() {
        return b().SBClearTable->isEnabled() && b().SBSaveShab->isEnabled() && b().SBSaveAsShab->isEnabled() &&
               b().SBDisplace->isEnabled();
    }
    // Slots of both directions starting at (3, 3): 5 across, 4 down, code 2534.
    void DrawDoubleStart() {
        Draw(kHorizontal, 3, 3, 5);
        Draw(kVertical, 3, 3, 4);
    }
    std::int32_t Code(int x, int y) { return b().field.EditorCodes[x][y]; }
    void WithSpace(const std::function<void()>& act) {
        QTest::keyPress(b().Table, Qt::Key_Space);
        act();
        QTest::keyRelease(b().Table, Qt::Key_Space);
    }
    // Answers the direction dialog with `button` once it shows.
    void WhenAskedPress(QPushButton* TNaprav::*button) {
        auto* poll = new QTimer(&b());
        QObject::connect(poll, &QTimer::timeout, [this, poll, button] {
            TNaprav& naprav = *program->windows().Naprav;
            if (!naprav.isVisible()) return;
            poll->stop();
            poll->deleteLater();
            QTest::mouseClick(naprav.*button, Qt::LeftButton);
        });
        poll->start(5);
    }
};

class BuilderFiles : public Builder {
protected:
    void DrawExample() {  // columns 3..7, rows 5..6
        Draw(kHorizontal, 3, 5, 5);
        Draw(kVertical, 3, 5, 2);
    }
};

}  // namespace verdan::test
