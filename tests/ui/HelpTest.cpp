// The help window: F1 and "Помощь" open it on the help text, its contents
// follow the program's windows, its links move within the text, and the
// text names every command of the main window's menus. Help.rtf is the
// same text.
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "tests/support/UiFixture.h"
#include "tools/help-rtf/HelpRtf.h"
#include "ui/AboutProgram/TAbout.h"
#include "ui/Build/TBuilder.h"
#include "ui/EditBaseWord/TFormEditBase.h"
#include "ui/Help/THelpForm.h"
#include "ui/Napravlenie/TNaprav.h"

namespace verdan::test {
namespace {

using platform::Script;

class Help : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        std::filesystem::copy(DataFile("Help.html"), dir / "Help.html");
    }
    static std::filesystem::path DataFile(const char* name) {
        return platform::ToPath(QCoreApplication::applicationDirPath()) / name;
    }
    THelpForm* Window() { return form().HelpForm; }
    QStringList Contents() {
        QStringList titles;
        for (int i = 0; i < Window()->lbContents->count(); ++i)
            titles << Window()->lbContents->item(i)->text().trimmed();
        return titles;
    }
    int ScrollPosition() { return Window()->Browser->verticalScrollBar()->value(); }

    // Every menu command's caption, without its mnemonic, and with the menus it is in.
    static void Captions(const QList<QAction*>& items, QStringList& captions) {
        for (const QAction* item : items) {
            if (item->isSeparator() || !item->isVisible()) continue;
            captions << QString(item->text()).remove('&');
            if (item->menu() && item->menu()->objectName() != "miRecentFiles")
                Captions(item->menu()->actions(), captions);
        }
    }
};

TEST_F(Help, F1OpensTheHelpWindowWithTheHelpText) {
    Script script;
    form().show();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QTest::keyClick(&form(), Qt::Key_F1);
    ASSERT_TRUE(Window());
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_TRUE(Window()->Browser->toPlainText().contains("Подходящие слова"));
    EXPECT_EQ(Window()->lbContents->currentItem()->text(), "Главное окно");  // the chapter of the window
    EXPECT_GT(ScrollPosition(), 0);
    EXPECT_TRUE(script.Messages().empty());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    QTest::keyClick(Window()->Browser, Qt::Key_Escape);
    EXPECT_FALSE(Window()->isVisible());
    form().Help->trigger();  // "Помощь" shows it again
    EXPECT_TRUE(Window()->isVisible());
    Window()->close();
}

// The help opened over a modal window can be read and closed while that
// window stays open: the modal window would block any other (which shows
// on a real window system: the offscreen one blocks nothing).
TEST_F(Help, F1InEveryWindowOpensItsChapterAndEscClosesTheHelpOverIt) {
    Script script;
    Start();
    const struct {
        const char* chapter;
        std::function<void()> open;
    } windows[] = {
        {"Редактор шаблонов", [this] { program->windows().Builder->exec(); }},
        {"Редактор разделов", [this] { program->windows().FormEditBase->exec(); }},
        {"Выбор направления", [this] { program->windows().Naprav->AskDirection(); }},
        {"Меню «Игра» и «Справка»", [this] { program->windows().About->exec(); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.chapter);
        bool closedOverIt = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
            ASSERT_TRUE(Window() && Window()->isVisible());
            EXPECT_EQ(Window()->lbContents->currentItem()->text().trimmed(), w.chapter);
            EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
            // A blocked window would get no click.
            QListWidget* contents = Window()->lbContents;
            const QRect game = contents->visualItemRect(contents->findItems("Игра", Qt::MatchExactly).front());
            QTest::mouseClick(contents->viewport(), Qt::LeftButton, Qt::NoModifier, game.center());
            EXPECT_EQ(contents->currentItem()->text(), "Игра");
            QTest::keyClick(Window()->Browser, Qt::Key_Escape);
            closedOverIt = !Window()->isVisible() && dialog->isVisible();
            dialog->close();
        });
        w.open();
        EXPECT_TRUE(closedOverIt);
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Help, TheContentsFollowTheWindowsAndTheLinksMoveInTheText) {
    Script script;
    form().Help->trigger();
    const QStringList contents = Contents();
    for (const char* chapter :
         {"Начало работы", "Главное окно", "Меню «Файл»", "Меню «Правка»", "Меню «Формат»", "Меню «Построитель»",
          "Редактор записей", "Подходящие слова", "Редактор разделов", "Редактор шаблонов", "Выбор направления",
          "Список файлов", "Игра", "Клавиатура", "Файлы и настройки"})
        EXPECT_TRUE(contents.contains(chapter)) << chapter;
    Window()->resize(600, 300);

    Window()->lbContents->setCurrentRow(contents.indexOf("Редактор шаблонов"));
    const int templates = ScrollPosition();
    EXPECT_GT(templates, 0);
    emit Window()->Browser->anchorClicked(QUrl("#records"));  // "редакторе записей" in the text
    EXPECT_GT(ScrollPosition(), 0);
    EXPECT_LT(ScrollPosition(), templates);
    EXPECT_EQ(Window()->lbContents->currentItem()->text().trimmed(), "Редактор записей");
    Window()->close();
}

// Also the commands that come with later windows and menus: a caption the
// help does not name fails here.
TEST_F(Help, TheTextNamesEveryCommandOfTheMenus) {
    Script script;
    form().Help->trigger();
    const QString text = Window()->Browser->toPlainText();
    QStringList captions;
    Captions(form().menuBar()->actions(), captions);
    for (const QString& caption : captions) {
        const QString plain = QString(caption).remove(QRegularExpression("^(<-- |--> |<)|( -->| <--|>)$"));
        EXPECT_TRUE(text.contains(plain)) << caption.toStdString();
    }
    for (const char* shown : {"Остановить", "Время поиска", "Экспорт в PDF...", "Экспорт в SVG...", "Печать...",
                              "Экспорт в ipuz...", "Импорт из ipuz...", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "F1"})
        EXPECT_TRUE(text.contains(shown)) << shown;
    Window()->close();
}

TEST_F(Help, AMissingHelpFileIsSaidWithItsPath) {
    std::filesystem::remove(dir / "Help.html");
    Script script;
    form().Help->trigger();
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(script.Texts()[0].contains(platform::FromPath(dir / "Help.html"))) << script.Texts()[0].toStdString();
    EXPECT_FALSE(Window());
}

// data/Help.rtf is made by tools/help-rtf from data/Help.html.
TEST_F(Help, HelpRtfIsTheHelpText) {
    const std::string html = ReadBytes(DataFile("Help.html"));
    const QByteArray rtf = HelpRtf(QString::fromStdString(html));
    EXPECT_TRUE(rtf.toStdString() == ReadBytes(DataFile("Help.rtf")))
        << "run: build/bin/help-rtf data/Help.html data/Help.rtf";
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
}

}  // namespace
}  // namespace verdan::test
