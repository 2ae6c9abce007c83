#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/Verdan/Program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Вердан"));
    // Qt's own dialogs (files, fonts) speak Russian like the rest of the program.
    QTranslator qtRussian;
    if (qtRussian.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtRussian);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    Program program(QApplication::applicationDirPath(), arguments);
    program.Start();
    return app.exec();
}
