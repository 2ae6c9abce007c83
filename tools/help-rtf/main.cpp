// help-rtf HELP.html HELP.rtf
//
// Writes Help.rtf from the help text (see HelpRtf.h), replacing the file
// whole: data/Help.rtf is made with `help-rtf data/Help.html data/Help.rtf`.
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "tools/help-rtf/HelpRtf.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: help-rtf HELP.html HELP.rtf\n");
        return 2;
    }
    // The text document needs the application's fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile html(QString::fromLocal8Bit(argv[1]));
    if (!html.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "help-rtf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray rtf = HelpRtf(QString::fromUtf8(html.readAll()));
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(rtf) != rtf.size() || !out.commit()) {
        std::fprintf(stderr, "help-rtf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
