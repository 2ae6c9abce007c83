// Symmetric drawing in the template editor: a slot placed or removed with
// its images about the template's centre, as one step of the history.
#include <QComboBox>
#include <QUndoStack>

#include "tests/ui/BuilderFixture.h"

namespace verdan::test {
namespace {

class BuilderSymmetry : public Builder {
protected:
    // The enum value is used as the combo index, so the entries of cbSymmetry must stand in the
    // order of Symmetry.
    void Choose(Symmetry symmetry) { b().cbSymmetry->setCurrentIndex(static_cast<int>(symmetry)); }
    bool HasSlot(std::uint8_t direction, int x, int y, int length) {
        return StartsSlot(b().field, {direction, x, y, length});
    }
    // Presses `button` at every showing of the direction dialog while the
    // test runs, and counts the showings.
    int* AnswerEveryQuestion(QPushButton* TNaprav::*button) {
        // A modal question blocks the press that raised it, so a timer firing in the dialog's own
        // event loop has to answer. The timer is a child of the editor window, and its destruction
        // frees the counter, so the returned pointer is valid only while that window lives.
        auto* poll = new QTimer(&b());
        auto* asked = new int(0);
        QObject::connect(poll, &QTimer::destroyed, [asked] { delete asked; });
        QObject::connect(poll, &QTimer::timeout, [this, button, asked] {
            TNaprav& naprav = *program->windows().Naprav;
            if (!naprav.isVisible() || !naprav.isActiveWindow()) return;
            ++*asked;
            QTest::mouseClick(naprav.*button, Qt::LeftButton);
        });
        poll->start(5);
        return asked;
    }
};

TEST_F(BuilderSymmetry, ASlotIsPlacedWithItsImagesInOneStep) {
    Choose(Symmetry::Central);
    Draw(kHorizontal, 5, 5, 5);  // alone: its centre (7, 5) is the template's
    EXPECT_EQ(CountSlots(b().field), 1);
    Aim(kVertical, 3);
    MoveTo(6, 3);
    EXPECT_TRUE(b().PlacementAllowed);
    // Turning about (7, 5) sends (x, y) to (14 - x, 10 - y): column 6, rows 3..5 becomes column 8,
    // rows 5..7. The image therefore starts at the mirror of the slot's last cell.
    EXPECT_EQ(b().Table->Selection(), QRect(6, 3, 1, 3));
    EXPECT_EQ(b().Table->SelectedImages(), QList<QRect>{QRect(8, 5, 1, 3)});
    EXPECT_EQ(ColorOf(8, 7), kGreen);
    Press(6, 3);
    EXPECT_TRUE(HasSlot(kVertical, 6, 3, 3));
    EXPECT_TRUE(HasSlot(kVertical, 8, 5, 3));
    EXPECT_EQ(CountSlots(b().field), 3);
    EXPECT_TRUE(EditCommandsEnabled());

    b().Undo->trigger();
    EXPECT_EQ(CountSlots(b().field), 1);
    EXPECT_TRUE(HasSlot(kHorizontal, 5, 5, 5));
    b().Redo->trigger();
    EXPECT_EQ(CountSlots(b().field), 3);
    // One step for the horizontal and one for the vertical with its image.
    EXPECT_EQ(b().History->count(), 2);
}

TEST_F(BuilderSymmetry, EachSymmetryOfTheChoicePlacesItsImages) {
    const struct {
        Symmetry symmetry;
        int images;
    } cases[] = {{Symmetry::None, 0}, {Symmetry::Central, 1}, {Symmetry::Mirror, 1}, {Symmetry::Both, 3}};
    for (const auto& c : cases) {
        b().field.Clear();
        // The cross that fixes the centre at (7, 10) is drawn without symmetry, so it contributes
        // exactly two slots to the count below.
        Choose(Symmetry::None);
        Draw(kHorizontal, 3, 10, 9);  // columns 3..11: centre column 7
        Draw(kVertical, 7, 6, 9);     // rows 6..14: centre row 10
        Choose(c.symmetry);
        Draw(kVertical, 4, 6, 3);
        EXPECT_EQ(CountSlots(b().field), 3 + c.images) << int(c.symmetry);
        // The slot covers column 4, rows 6..8. Reflected across column 7 it moves to column 10;
        // reflected across row 10 its rows become 12..14.
        EXPECT_EQ(HasSlot(kVertical, 10, 12, 3), c.symmetry == Symmetry::Central || c.symmetry == Symmetry::Both);
        EXPECT_EQ(HasSlot(kVertical, 10, 6, 3), c.symmetry == Symmetry::Mirror || c.symmetry == Symmetry::Both);
        EXPECT_EQ(HasSlot(kVertical, 4, 12, 3), c.symmetry == Symmetry::Both);
    }
}

TEST_F(BuilderSymmetry, AnImageThatBreaksARuleRefusesThePlacement) {
    Draw(kHorizontal, 5, 5, 5);
    Draw(kVertical, 9, 5, 3);
    Choose(Symmetry::Mirror);  // about column 7
    Aim(kVertical, 2);
    MoveTo(4, 6);  // its image (10, 6) would run beside the vertical
    // The slot alone would fit, as the last check with Symmetry::None shows; one bad image refuses
    // the whole group and turns all of it red.
    EXPECT_FALSE(b().PlacementAllowed);
    EXPECT_EQ(ColorOf(4, 6), kRed);
    EXPECT_EQ(ColorOf(10, 7), kRed);
    const EditorField before = b().field;
    Press(4, 6);
    EXPECT_EQ(b().field, before);
    // Only the two slots drawn first are in the history: a refused press adds no step.
    EXPECT_EQ(b().History->count(), 2);
    Choose(Symmetry::None);
    MoveTo(4, 6);
    EXPECT_TRUE(b().PlacementAllowed);
}

TEST_F(BuilderSymmetry, RemovalTakesTheImagesAndAsksTheDirectionOnce) {
    Choose(Symmetry::Central);
    Draw(kHorizontal, 5, 5, 5);
    Draw(kVertical, 5, 5, 3);  // a double start at (5, 5); its image (9, 3) ends on the slot
    ASSERT_EQ(Code(5, 5), 2533);
    ASSERT_TRUE(HasSlot(kVertical, 9, 3, 3));
    const int* asked = AnswerEveryQuestion(&TNaprav::Ver);
    Press(5, 5, Qt::ShiftModifier);
    EXPECT_EQ(*asked, 1);
    // Of 2533 the vertical part 33 is gone and the horizontal 25 remains. The horizontal is its
    // own image, so it is not removed with the vertical pair.
    EXPECT_EQ(Code(5, 5), 25);
    EXPECT_FALSE(HasSlot(kVertical, 9, 3, 3));
    EXPECT_EQ(CountSlots(b().field), 1);
    b().Undo->trigger();
    EXPECT_EQ(CountSlots(b().field), 3);
    EXPECT_EQ(*asked, 1);
}

}  // namespace
}  // namespace verdan::test
