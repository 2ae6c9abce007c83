// The keyboard in every window: menu mnemonics, the keys that reach the
// menu bar, the order in which Tab visits the controls, and Enter and
// double-click in the file list.
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "tests/support/UserInput.h"
#include "tests/ui/BuilderFixture.h"
#include "tests/ui/ProjectFixture.h"
#include "ui/EditBaseWord/TFormEditBase.h"
#include "ui/Editing/TEditForm.h"
#include "ui/FileListUnit/TFileList_FORM.h"
#include "ui/Napravlenie/TNaprav.h"
#include "ui/platform/FilteredInputs.h"
#include "ui/platform/RussianLayout.h"

namespace verdan::test {
namespace {

using platform::Script;

// Tab pressed again and again from `first`: the controls of `order` must
// come in that order and then `first` again (other controls may come
// between). A control counts as reached when it or a part of it has the focus.
void ExpectTabOrder(QWidget& window, const std::vector<QWidget*>& order) {
    ShowActive(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    order.front()->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> reached;
    for (int step = 0; step < 40 && reached.size() < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        for (QWidget* w : order)
            if ((w == focus || w->isAncestorOf(focus)) && (reached.empty() || reached.back() != w))
                reached.push_back(w);
    }
    std::vector<QWidget*> expected(order.begin() + 1, order.end());
    expected.push_back(order.front());
    auto names = [](const std::vector<QWidget*>& ws) {
        QStringList n;
        for (const QWidget* w : ws) n << w->metaObject()->className() + QString(':') + w->objectName();
        return n.join(" > ").toStdString();
    };
    EXPECT_EQ(names(reached), names(expected));
}

class Keyboard : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Script quiet;
        Start();
    }
};

// Every caption of the menu bar and of every menu under it has one mnemonic,
// and no two items of one menu share a letter.
void ExpectMnemonics(const QList<QAction*>& items, const QString& where) {
    QSet<QKeySequence> used;
    for (const QAction* item : items) {
        if (item->isSeparator()) continue;
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        EXPECT_FALSE(key.isEmpty()) << (where + " > " + item->text()).toStdString();
        EXPECT_FALSE(used.contains(key)) << (where + " > " + item->text()).toStdString();
        used.insert(key);
        if (item->menu()) ExpectMnemonics(item->menu()->actions(), where + " > " + item->text());
    }
}

TEST_F(Keyboard, EveryMenuCaptionHasItsOwnMnemonic) {
    ExpectMnemonics(form().menuBar()->actions(), "menu bar");
    EXPECT_EQ(form().menuBar()->actions().front()->text(), "&Файл");
    EXPECT_EQ(form().ThemeItems[4]->text(), "<И&скусство>");
    EXPECT_EQ(form().New->toolTip(), "Очистить текущую форму шаблона");  // hints keep their words
}

TEST_F(Keyboard, AltF10AndTheMnemonicsReachTheMenuBar) {
    ShowActive(form());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QMenuBar* bar = form().menuBar();
    QAction* file = bar->actions().front();
    QTest::keyClick(&form(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(bar->activeAction(), file);
    EXPECT_TRUE(bar->hasFocus());
    QTest::keyClick(bar, Qt::Key_Escape);

    QTest::keyClick(&form(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), file->menu());
    QTest::keyClick(file->menu(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);

    QTest::sendKeyEvent(QTest::Click, &form(), Qt::Key(QChar(u'П').unicode()), QStringLiteral("п"),
                        Qt::AltModifier);  // &Правка
    EXPECT_EQ(QApplication::activePopupWidget(), bar->actions()[1]->menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

// A key as a Latin or a Russian system layout sends it: the Qt key code of
// its letter's capital and the letter as text.
void PressLetter(QWidget* widget, QChar letter, Qt::KeyboardModifiers modifiers = Qt::AltModifier) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(letter.toUpper().unicode()), QString(letter), modifiers);
}

TEST_F(Keyboard, AltAndTheKeyOfTheLetterOpenTheMenuOnALatinAndOnARussianLayout) {
    ShowActive(form());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QMenuBar* bar = form().menuBar();
    // Alt alone reaches the menu bar; the key of a letter then opens its menu.
    QTest::keyClick(&form(), Qt::Key_Alt, Qt::AltModifier);
    ASSERT_TRUE(bar->hasFocus());
    PressLetter(bar, u'a', Qt::NoModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), bar->findChild<QMenu*>("N1"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    ShowActive(form());
    const struct {
        QChar key;
        const char* menu;
    } cases[] = {{u'a', "N1"}, {u'ф', "N1"}, {u'g', "N5"}, {u'п', "N5"}, {u'v', "N6"}, {u'т', "N"}, {u'n', "N"}};
    for (const auto& c : cases) {
        PressLetter(form().ScrollBox, c.key);
        EXPECT_EQ(QApplication::activePopupWidget(), bar->findChild<QMenu*>(c.menu)) << QString(c.key).toStdString();
        if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
        ShowActive(form());
    }
    // In an open menu the key of an item's letter chooses it, with Alt or without.
    PressLetter(form().ScrollBox, u'v');                                   // Фор&мат
    PressLetter(QApplication::activePopupWidget(), u'd', Qt::NoModifier);  // &Выравнивание
    EXPECT_EQ(QApplication::activePopupWidget(), form().LeftJustify->associatedObjects().constFirst());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

TEST(OtherLayoutMnemonics, AltAndTheKeyOfAButtonsLetterPressItAndOtherKeysPassOn) {
    platform::RussianLayout::Activate();
    QWidget window;
    auto* save = new QPushButton(QStringLiteral("&Сохранить"), &window);
    auto* ipuz = new QPushButton(QStringLiteral("&ipuz"), &window);
    auto* edit = new QLineEdit(&window);
    edit->move(0, 60);
    int saves = 0, ipuzes = 0;
    QObject::connect(save, &QPushButton::clicked, [&] { ++saves; });
    QObject::connect(ipuz, &QPushButton::clicked, [&] { ++ipuzes; });
    ShowActive(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    PressLetter(edit, u'c');  // the key of "С" on a Latin layout
    EXPECT_EQ(saves, 1);
    PressLetter(edit, u'с');  // and on a Russian one, where Qt animates the press
    EXPECT_TRUE(QTest::qWaitFor([&] { return saves == 2; }));
    PressLetter(edit, u'ш');  // the key of "i" on a Russian layout
    EXPECT_EQ(ipuzes, 1);
    PressLetter(edit, u'x');  // no button has Ч or X
    PressLetter(edit, u'c', Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(saves, 2);
    save->setEnabled(false);
    PressLetter(edit, u'c');
    EXPECT_EQ(saves, 2);
}

TEST_F(Keyboard, MainWindowTabGoesBetweenTheGridAndTheClueList) {
    ExpectTabOrder(form(), {form().ScrollBox, form().Question});
}

TEST_F(Keyboard, SectionEditorTabOrderFollowsTheColumnsAndLeavesTheQuestionAndTheGrid) {
    auto& e = *program->windows().FormEditBase;
    ExpectTabOrder(e, {e.cbRazdel, e.spAddRec, e.spDelRec, e.eWord, e.mmEditQuest, e.sgBaseRed});
    // While adding: the word, the question, the confirm and cancel buttons.
    QTest::mouseClick(e.spAddRec, Qt::LeftButton);
    e.eWord->setText("КОТ");
    e.mmEditQuest->setPlainText("Мурлычет");
    e.TimerFillTimer();
    ExpectTabOrder(e, {e.eWord, e.mmEditQuest, e.spChange, e.sbCancel});
    e.sbCancelClick();
    e.hide();
}

TEST_F(Keyboard, TemplateEditorKeepsEveryKeyOnItsGrid) {
    auto& b = *program->windows().Builder;
    ShowActive(b);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), b.Table);
    b.close();
}

TEST_F(Keyboard, FileListTabOrderAndEnterOrADoubleClickChoose) {
    auto& f = *program->windows().FileList_FORM;
    f.lbFileList->addItems({"a.shab", "b.shab"});
    ExpectTabOrder(f, {f.lbFileList, f.sbCancel});
    EXPECT_EQ(HintOf(f.sbYes), "Выберите шаблон в списке");
    f.lbFileList->setFocus();
    QTest::keyClick(f.lbFileList, Qt::Key_Down);
    QTest::keyClick(f.lbFileList, Qt::Key_Down);
    EXPECT_TRUE(f.sbYes->isEnabled());
    EXPECT_EQ(HintOf(f.sbYes), "");
    ExpectTabOrder(f, {f.lbFileList, f.sbYes, f.sbCancel});
    f.lbFileList->setFocus();
    QTest::keyClick(f.lbFileList, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.FileListChoice, 1);

    f.show();
    const QRect first = f.lbFileList->visualItemRect(f.lbFileList->item(0));
    QWidget* list = f.lbFileList->viewport();
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, first.center());
    QMouseEvent second(QEvent::MouseButtonDblClick, first.center(), list->mapToGlobal(first.center()), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &second);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.FileListChoice, 0);
}

TEST_F(Keyboard, FileListIsWideEnoughForItsCaption) {
    auto& f = *program->windows().FileList_FORM;
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GT(f.width(), QFontMetrics(bold).horizontalAdvance(f.windowTitle()) + 60);
    EXPECT_GE(f.width(), 263);
}

class RecordEditorKeyboard : public FilledCrossword {};

TEST_F(RecordEditorKeyboard, TabGoesFromTheNumberThroughTheFieldsToTheButtons) {
    Script script;
    OpenFilled(script);
    auto& e = *program->windows().EditForm;
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QAbstractButton*>("Hor")->click(); });
    form().EditRecord->trigger();  // record 1 starts both ways
    EXPECT_EQ(HintOf(e.sbOk), "Впишите ответ по маске или измените вопрос");
    ExpectTabOrder(e, {e.UpDown1, e.eAnswer1, e.mQuest1, e.sbCancel});
    e.mQuest1->clear();
    EXPECT_EQ(HintOf(e.sbOk), "Впишите вопрос");
    e.eAnswer1->setText("СЛОН");
    ExpectTabOrder(e, {e.eAnswer1, e.mQuest1, e.sbOk, e.sbCancel, e.UpDown1});
    e.hide();
}

TEST_F(Keyboard, DirectionDialogTabGoesBetweenItsButtons) {
    auto& n = *program->windows().Naprav;
    ExpectTabOrder(n, {n.Hor, n.Ver});
    n.hide();
}

}  // namespace
}  // namespace verdan::test
