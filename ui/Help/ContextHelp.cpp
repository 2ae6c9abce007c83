#include "ui/Help/ContextHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "ui/Help/THelpForm.h"

namespace {

// Each window by its object name and the anchor of its chapter in Help.html.
struct WindowChapter {
    const char* window;
    const char* chapter;
};
constexpr WindowChapter kChapters[] = {
    {"Form1", "main"},       {"EditForm", "records"},       {"FormEditBase", "sections"}, {"Builder", "templates"},
    {"Naprav", "direction"}, {"FileList_FORM", "filelist"}, {"About", "game-menu"},       {"FillProgress", "builder"},
};

}  // namespace

ContextHelp::ContextHelp(QObject* parent, std::function<void(const QString&)> show)
    : QObject(parent), show_(std::move(show)) {
    qApp->installEventFilter(this);
}

QString ContextHelp::ChapterOf(const QWidget* window) {
    for (const QWidget* w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        for (const auto& [name, chapter] : kChapters)
            if (w->objectName() == QLatin1String(name)) return QString::fromLatin1(chapter);
    return {};
}

// A key goes to its widget and then up to its parents: F1 is taken at the first.
bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier || !watched->isWidgetType())
        return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    if (qobject_cast<const THelpForm*>(window)) return false;
    show_(ChapterOf(window));
    return true;
}
