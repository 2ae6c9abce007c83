#pragma once
// Runs a tool of poppler-utils (pdfinfo, pdffonts, pdftotext) on a PDF and
// returns its standard output, UTF-8; a tool that cannot run fails the test.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <string>

namespace verdan::test {

inline std::string RunPoppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " did not run (poppler-utils from scripts/deps.sh): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput().toStdString();
}

// The text of the pages, with every run of blanks and line ends as one blank.
inline std::string PdfText(const std::string& file, int firstPage = 0, int lastPage = 0) {
    QStringList arguments;
    if (firstPage > 0) arguments << "-f" << QString::number(firstPage) << "-l" << QString::number(lastPage);
    const QString text = QString::fromStdString(RunPoppler("pdftotext", arguments << QString::fromStdString(file) << "-"));
    return text.simplified().toStdString();
}

}  // namespace verdan::test
