// verdan-batch book end to end: the folders it writes, the answers they
// hold, the same book for any number of jobs, and a run that resumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/AnswerUsage.h"
#include "core/Project.h"
#include "core/Slots.h"
#include "core/WordBase.h"
#include "tests/support/BatchTool.h"
#include "tests/support/Poppler.h"
#include "tests/support/TempDir.h"

namespace verdan::test {
namespace {

namespace fs = std::filesystem;

// The path follows the tool under test, so the template is the one in the Templates folder beside
// that program.
const fs::path kFrame = fs::path(VERDAN_BATCH_EXE).parent_path() / "Templates" / "Рамка 5x5.shab";
// A vertical slot of 2 and a horizontal one of 3, crossing in their first cell.
constexpr std::string_view kCornerTemplate = "3\r\n2332\t1\t1\t\r\n1\t0\t0\t";

// Every file of every crossword folder, by its path under the book's folder.
std::map<std::string, std::string> BookFiles(const fs::path& book) {
    // Keys are relative paths, so books in two different temp folders compare equal when they hold
    // the same file names with the same bytes. A file missing from one of them makes the maps
    // differ too.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(book))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), book).string()] = ReadBytes(entry.path());
    return files;
}

// The answers come from the project file saved in the folder, not from what the tool prints, so
// the tests judge the book as written.
std::vector<std::string> AnswersIn(const fs::path& folder) {
    return FilledAnswers(ReadProject(folder / kProjectFileName));
}

ToolRun MakeBook(const QStringList& options) { return RunBatchTool(QStringList{"book"} + options); }

TEST(Book, AnswersNeverRepeatAndTheJobsDoNotChangeTheBook) {
    TempDir one, four;
    // Both runs share these options and the seed. Only --jobs and --out differ, so a difference
    // between the two books can come only from the number of jobs.
    const QStringList common = {"--count", "5", "--template", Arg(kFrame), "--seed", "7", "--ipuz"};
    const ToolRun first = MakeBook(common + QStringList{"--jobs", "1", "--out", Arg(one.path())});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("повторов слов: 0"), std::string::npos) << first.out;
    ASSERT_EQ(MakeBook(common + QStringList{"--jobs", "4", "--out", Arg(four.path())}).exitCode, 0);

    // The set drops duplicates while placed counts every answer. Five crosswords of four words
    // give 20 in both only if no word stands twice.
    std::set<std::string> answers;
    int placed = 0;
    for (const char* folder : {"001", "002", "003", "004", "005"}) {
        for (const std::string& answer : AnswersIn(one / folder)) answers.insert(answer), ++placed;
        EXPECT_TRUE(fs::exists(one / folder / (std::string(folder) + ".ipuz")));
    }
    EXPECT_EQ(placed, 5 * 4);
    EXPECT_EQ(answers.size(), 20u) << "an answer stands in two crosswords";
    // Comparing inside EXPECT_TRUE keeps a failure short. EXPECT_EQ would print both maps, with
    // the bytes of the files in them.
    EXPECT_TRUE(BookFiles(one.path()) == BookFiles(four.path()));
}

// Three words of two letters and three of three, all starting with "А":
// each fits the corner template with any other of the other length.
fs::path SmallSection(const TempDir& dir) {
    // The first line is the number of records. The second is held empty here and gets the header
    // once the index is filled in below.
    std::vector<std::string> lines = {"6", "", ""};
    // The two-letter words must come first, because the index describes the records as one run for
    // each length.
    for (const char* word : {"АБ", "АВ", "АГ", "АБВ", "АВГ", "АГД"})
        lines.push_back(Cp(word) + "\t\t" + Cp("Вопрос о ") + Cp(word));
    TBaseIndex index{};
    // The other field stays 0 for length 2, whose records come first. For length 3 both fields are
    // 3: three records stand before its run, and the run holds three.
    BaseIndexAt(index, 2).count = 3;
    BaseIndexAt(index, 3) = {3, 3};
    lines[1] = FormatBaseHeader(index);
    return dir.Write("small.bs", JoinLines(lines, false));
}

TEST(Book, AWordComesBackOnlyOnceEveryOtherOfItsLengthHas) {
    TempDir dir;
    const fs::path templ = dir.Write("corner.shab", kCornerTemplate);
    const fs::path section = SmallSection(dir);
    // Six crosswords of two words make 12 places for 6 different words, so 12 - 6 = 6 repeats is
    // the fewest possible and the number the summary must give.
    const ToolRun run = MakeBook({"--count", "6", "--template", Arg(templ), "--section", Arg(section), "--seed", "3",
                                  "--out", Arg(dir / "book")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("повторов слов: 6"), std::string::npos) << run.out;
    std::map<std::string, int> standings;
    // The folders are read in number order, since the check after the third one depends on which
    // crosswords came first.
    for (int n = 1; n <= 6; ++n) {
        for (const std::string& answer : AnswersIn(dir / "book" / ("00" + std::to_string(n)))) ++standings[answer];
        // Three crosswords have used three words of each length, which is all the section has, so
        // every word must have stood exactly once by now.
        if (n == 3) {
            EXPECT_EQ(standings.size(), 6u) << "a word came back before every word had stood once";
        }
    }
    // The second half of the book must go through both lengths once more. A word standing three
    // times would mean another was passed over.
    for (const auto& [answer, count] : standings) EXPECT_EQ(count, 2) << answer;
}

TEST(Book, ATemplateThatCannotBeCompletedIsReportedAndTheNextTaken) {
    TempDir dir;
    const fs::path corner = dir.Write("corner.shab", kCornerTemplate);
    // The section has no words longer than three letters, so the frame cannot be completed from
    // it. The corner template then has to serve both crosswords.
    const ToolRun run = MakeBook({"--count", "2", "--template", Arg(kFrame), Arg(corner), "--section",
                                  Arg(SmallSection(dir)), "--seed", "1", "--out", Arg(dir / "book")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Рамка 5x5.shab"), std::string::npos) << run.err;
    // The summary counts templates, not attempts: one template failed, though two crosswords were
    // asked for. The run still ends with exit code 0.
    EXPECT_NE(run.out.find("шаблонов, не заполненных полностью: 1"), std::string::npos) << run.out;
    for (const char* folder : {"001", "002"}) EXPECT_EQ(AnswersIn(dir / "book" / folder).size(), 2u) << folder;
}

TEST(Book, ANewTemplateIsMadeForEveryCrosswordOfASize) {
    TempDir dir;
    const ToolRun run =
        MakeBook({"--count", "2", "--size", "9x9", "--symmetry", "central", "--seed", "4", "--out", Arg(dir / "book")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The first template is also checked for content, so the comparison below cannot pass merely
    // because this file came out empty.
    const std::string first = ReadBytes(dir / "book" / "001" / "Шаблон.shab");
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, ReadBytes(dir / "book" / "002" / "Шаблон.shab"));
    for (const char* folder : {"001", "002"}) EXPECT_FALSE(AnswersIn(dir / "book" / folder).empty()) << folder;
}

TEST(Book, ARunStartedAgainKeepsTheWholeCrosswordsAndMakesTheRest) {
    TempDir whole, resumed;
    const QStringList common = {"--count", "4", "--template", Arg(kFrame), "--seed", "11"};
    ASSERT_EQ(MakeBook(common + QStringList{"--out", Arg(whole.path())}).exitCode, 0);
    // This starts as a complete book, from which files are then taken away. Folders 001 and 002
    // stay whole, which is why the summary must name 2 kept crosswords.
    ASSERT_EQ(MakeBook(common + QStringList{"--out", Arg(resumed.path())}).exitCode, 0);
    // As a run stopped while writing crossword 3 leaves it: no Main.cpr there, nothing after it.
    fs::remove(resumed / "003" / kProjectFileName);
    fs::remove_all(resumed / "004");
    // The same seed would give the same bytes again, so contents alone cannot show whether
    // crossword 1 was kept or made anew. Its modification time can.
    const fs::path kept = resumed / "001" / "Cross_Free.bmp";
    const auto keptTime = fs::last_write_time(kept);

    const ToolRun again = MakeBook(common + QStringList{"--out", Arg(resumed.path())});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.out.find("готовых ранее: 2"), std::string::npos) << again.out;
    EXPECT_EQ(fs::last_write_time(kept), keptTime);
    // Crosswords 3 and 4, made in the second run, must match those of an uninterrupted run, so the
    // result may not depend on where the first run stopped.
    EXPECT_TRUE(BookFiles(whole.path()) == BookFiles(resumed.path()));
}

TEST(Book, ThePdfHasATitlePageTheCrosswordsAndTheirAnswersEveryPageNumbered) {
    TempDir dir;
    const fs::path pdf = dir / "book.pdf";
    const ToolRun run =
        MakeBook({"--count", "5", "--template", Arg(kFrame), "--seed", "5", "--title", "Летние кроссворды", "--author",
                  "Иван Петров", "--out", Arg(dir / "book"), "--pdf", Arg(pdf)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(PdfPageCount(pdf), 1 + 5 + 1);  // a 5 x 5 puzzle takes a page, the five answers one
    EXPECT_TRUE(IsA4(pdf));
    ExpectFontsEmbedded(pdf);
    const std::string cover = PdfText(pdf, 1, 1);
    for (const char* text : {"Летние кроссворды", "Иван Петров", "5 кроссвордов"})
        EXPECT_NE(cover.find(text), std::string::npos) << cover;
    // The title page is page 1, so crossword 2 stands on page 3, and the answers follow the fifth
    // crossword on page 7.
    EXPECT_NE(PdfText(pdf, 3, 3).find("Летние кроссворды № 2"), std::string::npos);
    std::string answers = PdfText(pdf, 7, 7);
    // Blanks are removed so that the labels are found however the extracted text is spaced: «№ 1»
    // and «№1» both match.
    std::erase(answers, ' ');
    for (const char* label : {"Ответы", "№1", "№5"}) EXPECT_NE(answers.find(label), std::string::npos) << answers;
    const std::vector<PdfPageWords> pages = PdfWords(pdf);
    ASSERT_EQ(pages.size(), 7u);
    for (size_t page = 0; page < pages.size(); ++page) {
        // yMin grows down the page, so the word with the largest value is the lowest one, where
        // the page number is expected.
        const auto lowest = std::max_element(pages[page].words.begin(), pages[page].words.end(),
                                             [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
        // A page without words would give end(), which must not be dereferenced in the next check.
        ASSERT_NE(lowest, pages[page].words.end());
        EXPECT_EQ(lowest->text, std::to_string(page + 1)) << "the foot of page " << page + 1;
    }
}

TEST(Book, BadInputIsRefusedBeforeAnythingIsMade) {
    TempDir dir;
    struct Case {
        QStringList options;
        int exitCode;
        std::string says;
    };
    // The test itself never creates this folder. If it exists after a run, the tool made it before
    // refusing the input.
    const fs::path out = dir / "book";
    // Exit code 2 stands for options that are missing or out of range, 1 for a template, section
    // or output folder that cannot be used. The last column is text that the error output must
    // contain, so the message names what was wrong.
    const std::vector<Case> cases = {
        {{"--count", "0", "--template", Arg(kFrame), "--out", Arg(out)}, 2, "--count"},
        {{"--count", "10001", "--template", Arg(kFrame), "--out", Arg(out)}, 2, "--count"},
        {{"--count", "2", "--out", Arg(out)}, 2, "--size"},
        {{"--count", "2", "--size", "2x15", "--out", Arg(out)}, 2, "--size"},
        {{"--count", "2", "--template", Arg(kFrame)}, 2, "--out"},
        {{"--count", "2", "--template", Arg(dir / "нет.shab"), "--out", Arg(out)}, 1, "нет.shab"},
        {{"--count", "2", "--template", Arg(kFrame), "--section", "Нет", "--out", Arg(out)}, 1, "Нет"},
        {{"--count", "2", "--template", Arg(kFrame), "--out", "/proc/book"}, 1, "/proc/book"},
    };
    for (const Case& c : cases) {
        const ToolRun run = MakeBook(c.options);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.options.join(' ').toStdString() << "\n" << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(out)) << c.options.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace verdan::test
