#include <QApplication>

#include "ui/Verdan/Program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Вердан"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    Program program(QApplication::applicationDirPath(), arguments);
    program.Start();
    return app.exec();
}
