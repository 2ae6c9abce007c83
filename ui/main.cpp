#include <QApplication>

#include "core/AtomicFile.h"

#include "ui/Verdan/Program.h"
#include "ui/platform/QtRussian.h"

int main(int argc, char* argv[]) {
    verdan::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Вердан"));
    QGuiApplication::setDesktopFileName(QStringLiteral("verdan"));  // the entry the desktop shows for the windows
    platform::InstallQtRussian();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    Program program(QApplication::applicationDirPath(), arguments);
    program.Start();
    return app.exec();
}
