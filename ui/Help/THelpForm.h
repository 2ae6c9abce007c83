#pragma once
// The help window: the help text (AppDir + "Help.html") in a text browser,
// with the list of its chapters beside it. Its chapters follow the
// program's windows; the links between them move within the text. Esc
// closes it.
#include <QWidget>
#include <filesystem>

class QListWidget;
class QTextBrowser;

class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent);

    // Reads the help text and lists its chapters; throws UserError naming
    // the file when it cannot be read.
    void Load(const std::filesystem::path& file);
    // Shows the window at the chapter whose anchor is `chapter` (the top
    // when empty), that chapter chosen in the contents. Over a modal window
    // it becomes that window's child, which the modal window does not block.
    void ShowChapter(const QString& chapter = {});

    QListWidget* lbContents = nullptr;
    QTextBrowser* Browser = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ListChapters();
};
