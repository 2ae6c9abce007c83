#pragma once
// Runs the tools of poppler-utils (pdfinfo, pdffonts, pdftotext) on a PDF,
// as a user would check it; a tool that cannot run fails the test.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "core/SlotClues.h"

namespace verdan::test {

// The tool's standard output, UTF-8.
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

inline QString PdfArg(const std::filesystem::path& pdf) { return QString::fromStdString(pdf.string()); }

inline int PdfPageCount(const std::filesystem::path& pdf) {
    const QString info = QString::fromStdString(RunPoppler("pdfinfo", {PdfArg(pdf)}));
    return QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
}

inline bool IsA4(const std::filesystem::path& pdf) {
    return RunPoppler("pdfinfo", {PdfArg(pdf)}).find("(A4)") != std::string::npos;
}

inline void ExpectFontsEmbedded(const std::filesystem::path& pdf) {
    const QStringList rows =
        QString::fromStdString(RunPoppler("pdffonts", {PdfArg(pdf)})).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(rows.size(), 2);  // two heading lines, then one line a font
    for (const QString& row : rows.mid(2)) EXPECT_TRUE(row.contains(" yes ")) << row.toStdString();
}

// The text of the pages, with every run of blanks and line ends as one blank.
inline std::string PdfText(const std::filesystem::path& pdf, int firstPage = 0, int lastPage = 0) {
    QStringList arguments;
    if (firstPage > 0) arguments << "-f" << QString::number(firstPage) << "-l" << QString::number(lastPage);
    const QString text = QString::fromStdString(RunPoppler("pdftotext", arguments << PdfArg(pdf) << "-"));
    return text.simplified().toStdString();
}

// A word of a page as `pdftotext -bbox` places it, in points from the page's top left corner.
struct PdfWord {
    std::string text;
    double xMin, yMin, xMax, yMax;
    double Height() const { return yMax - yMin; }
};
struct PdfPageWords {
    double width = 0, height = 0;  // points
    std::vector<PdfWord> words;    // in reading order
};

inline std::vector<PdfPageWords> PdfWords(const std::filesystem::path& pdf) {
    const QString html = QString::fromStdString(RunPoppler("pdftotext", {"-bbox", PdfArg(pdf), "-"}));
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfPageWords> pages;
    for (const QString& part : html.split("</page>")) {
        const auto p = page.match(part);
        if (!p.hasMatch()) continue;
        PdfPageWords& words = pages.emplace_back();
        words.width = p.captured(1).toDouble();
        words.height = p.captured(2).toDouble();
        for (auto w = word.globalMatch(part); w.hasNext();) {
            const auto m = w.next();
            words.words.push_back({m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                   m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
    }
    return pages;
}

// Both headings and every clue as "n. question" in `text`.
inline void ExpectEveryClue(const std::string& text, const SlotClues& clues) {
    EXPECT_NE(text.find("ПО ГОРИЗОНТАЛИ"), std::string::npos);
    EXPECT_NE(text.find("ПО ВЕРТИКАЛИ"), std::string::npos);
    for (const auto* block : {&clues.across, &clues.down})
        for (const SlotClue& c : *block) {
            const std::string line = std::to_string(c.number) + ". " +
                                     QString::fromStdString(Cp1251ToUtf8(c.question)).simplified().toStdString();
            EXPECT_NE(text.find(line), std::string::npos) << line;
        }
}

}  // namespace verdan::test
