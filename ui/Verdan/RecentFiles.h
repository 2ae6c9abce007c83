#pragma once
// "Последние файлы": the templates, projects and ipuz files last opened or imported,
// newest first, at most eight, kept in the settings. A file that is gone is
// shown greyed; choosing it takes it off the list with a message.
#include <QMenu>
#include <QStringList>
#include <functional>

class RecentFilesMenu : public QMenu {
    Q_OBJECT
public:
    static constexpr int kMaxFiles = 8;

    explicit RecentFilesMenu(QWidget* parent);

    // Puts the file (made absolute) at the top of the list.
    void Add(const QString& file);
    QStringList Files() const;
    // The entry of a file that does not exist (any more).
    bool IsMissing(const QAction* entry) const;

    // Runs for a chosen file that exists.
    std::function<void(const QString& file)> onChosen;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    void Rebuild();
    void Choose(const QString& file);
    static void Store(const QStringList& files);
};
