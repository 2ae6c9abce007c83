#include "ui/Help/THelpForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include "core/TextFile.h"

namespace {

constexpr int kAnchorRole = Qt::UserRole;

// The anchor names at the start of a block (an id on a heading becomes one).
QString BlockAnchor(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty()) return names.front();
    }
    return {};
}

}  // namespace

THelpForm::THelpForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpForm");
    setWindowTitle(QStringLiteral("Вердан — справка"));
    resize(820, 560);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    lbContents = new QListWidget(splitter);
    lbContents->setObjectName("lbContents");
    lbContents->setAccessibleName(QStringLiteral("Содержание"));
    Browser = new QTextBrowser(splitter);
    Browser->setObjectName("Browser");
    Browser->setOpenLinks(false);  // the links are chapters of this text
    splitter->addWidget(lbContents);
    splitter->addWidget(Browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 600});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    connect(lbContents, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) Browser->scrollToAnchor(item->data(kAnchorRole).toString());
    });
    connect(Browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { ShowChapter(link.fragment()); });
}

// Esc, which the contents and the text leave to their window, closes it.
void THelpForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return (void)close();
    QWidget::keyPressEvent(event);
}

void THelpForm::Load(const std::filesystem::path& file) {
    const QString html = QString::fromUtf8(verdan::ReadFileBytes(file));
    Browser->setHtml(html);
    ListChapters();
}

// One entry per heading of the second and third level, the third indented.
void THelpForm::ListChapters() {
    lbContents->clear();
    for (QTextBlock block = Browser->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const QString anchor = BlockAnchor(block);
        if ((level != 2 && level != 3) || anchor.isEmpty()) continue;
        auto* item = new QListWidgetItem((level == 3 ? QStringLiteral("    ") : QString()) + block.text(), lbContents);
        item->setData(kAnchorRole, anchor);
    }
}

void THelpForm::ShowChapter(const QString& chapter) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != parentWidget()) {
        const QRect where = geometry();
        setParent(modal, windowFlags());
        setGeometry(where);
    }
    show();
    for (int i = 0; i < lbContents->count(); ++i)
        if (lbContents->item(i)->data(kAnchorRole).toString() == chapter) lbContents->setCurrentRow(i);
    if (chapter.isEmpty()) Browser->verticalScrollBar()->setValue(0);
    Browser->scrollToAnchor(chapter);
    raise();
    activateWindow();
}
