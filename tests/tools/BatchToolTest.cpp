// verdan-batch end to end: the built executable, its exit status, its
// output and the files it writes.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "core/Project.h"
#include "core/TextFile.h"
#include "core/WordBase.h"
#include "tests/support/BatchTool.h"
#include "tests/support/LatticeTemplate.h"
#include "tests/support/MadeUpSections.h"
#include "tests/support/TempDir.h"

namespace verdan::test {
namespace {

namespace fs = std::filesystem;

constexpr std::array kOutputFiles = {"Main.cpr", "Question.rtf", "Cross_Free.bmp", "Cross_Fill.bmp"};

// The example template: "2332" at (1, 1), a vertical slot of 2 and a horizontal one of 3.
constexpr std::string_view kExampleTemplate = "3\r\n2332\t1\t1\t\r\n1\t0\t0\t";
// A 5 × 5 frame: four slots of 5 letters crossing in the corners.
constexpr std::string_view kFrameTemplate =
    "5\r\n2535\t1\t1\t1\t35\t\r\n1\t0\t0\t0\t1\t\r\n1\t0\t0\t0\t1\t\r\n1\t0\t0\t0\t1\t\r\n25\t1\t1\t1\t4\t";

fs::path ToolDir() { return fs::path(VERDAN_BATCH_EXE).parent_path(); }

class BatchTool : public ::testing::Test {
protected:
    fs::path Example() const { return dir.Write("Mini.shab", kExampleTemplate); }
    fs::path SmallSection() const {
        return dir.Write("Small.bs", SectionBytes({Cp("КО\t\tНачало кота"), Cp("КОТ\t\tЗверь")}));
    }

    ToolRun Fill(const fs::path& templateFile, const fs::path& section, const fs::path& out,
                 const QString& seed = "1") {
        return RunBatchTool({"fill", Arg(templateFile), "--section", Arg(section), "--seed", seed, "--out", Arg(out)});
    }
    bool NothingWritten(const fs::path& out) const {
        return std::none_of(kOutputFiles.begin(), kOutputFiles.end(),
                            [&](const char* name) { return fs::exists(out / name); });
    }

    TempDir dir;
};

TEST_F(BatchTool, InfoListsTheSizeAndTheSlotsInFillOrderWithTheirNumbers) {
    struct Case {
        std::string_view file;
        std::string expected;
    };
    const Case cases[] = {
        // Equal crossings: the longer horizontal slot is filled first.
        {kExampleTemplate, "3 2 2\n1 2 1 1 3 1\n1 3 1 1 2 1\n"},
        // The vertical start in row 1 is number 1, the horizontal one in row 2 number 2.
        {"3\r\n0\t0\t32\t\r\n23\t1\t4\t", "3 2 2\n2 2 1 2 3 1\n1 3 3 1 2 1\n"},
        {"2\r\n1\t1\t", "2 1 0\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunBatchTool({"info", Arg(dir.Write("t.shab", c.file))});
        EXPECT_EQ(run.exitCode, 0) << c.file;
        EXPECT_EQ(run.out, c.expected) << c.file;
        EXPECT_EQ(run.err, "") << c.file;
    }
}

TEST_F(BatchTool, FillWritesTheWindowsFourFilesAndReportsTheShare) {
    const fs::path out = dir / "new" / "out";  // created with its parent
    const ToolRun run = Fill(Example(), SmallSection(), out);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Заполнено 2 из 2 (100%)\n");
    EXPECT_EQ(run.err, "");

    const std::string templateLine = Cp((dir / "Mini.shab").string());
    EXPECT_EQ(ReadBytes(out / "Main.cpr"), templateLine + "\r\nFalse\r\n" + Cp(" К О Т\r\n О 0 0"));
    const auto def = SplitLines(ReadFileBytes(ToolDir() / "Def.txt"));
    ASSERT_EQ(def.size(), 4u);
    EXPECT_EQ(ReadBytes(out / "Question.rtf"),
              JoinLines({def[0], Cp("1. *Зверь*"), def[1], def[2], def[3], Cp("1. *Начало кота*")}, true));
    const std::string free = ReadBytes(out / "Cross_Free.bmp");
    const std::string fill = ReadBytes(out / "Cross_Fill.bmp");
    EXPECT_EQ(free.substr(0, 2), "BM");
    EXPECT_EQ(free.size(), fill.size());
    EXPECT_NE(free, fill);
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 4);
}

TEST_F(BatchTool, TheTemplatePathIsWrittenInFullAndTheDefaultFolderIsTheCurrentOne) {
    dir.Write("Mini.shab", kExampleTemplate);
    SmallSection();
    fs::create_directory(dir / "sub");
    const ToolRun run =
        RunBatchTool({"fill", "../sub/./../Mini.shab", "--section", "../Small.bs", "--seed", "5"}, dir / "sub");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = SplitLines(ReadBytes(dir / "sub" / "Main.cpr"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], Cp((dir / "Mini.shab").string()));
}

TEST_F(BatchTool, ATemplateWithoutSlotsIsFilledAtNoShare) {
    const ToolRun run = Fill(dir.Write("t.shab", "2\r\n1\t1\t"), SmallSection(), dir / "out");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Заполнено 0 из 0 (0%)\n");
}

TEST_F(BatchTool, SameSeedGivesTheSameBytesAndTheSeedReachesTheFill) {
    const fs::path frame = dir.Write("Frame.shab", kFrameTemplate);
    const fs::path section = dir.Write("Large.bs", LargeSection(300));
    for (const char* name : {"a", "b", "c"})
        ASSERT_EQ(Fill(frame, section, dir / name, name[0] == 'c' ? "2" : "1").exitCode, 0);
    for (const char* file : kOutputFiles) EXPECT_EQ(ReadBytes(dir / "a" / file), ReadBytes(dir / "b" / file)) << file;
    EXPECT_NE(ReadBytes(dir / "a" / "Main.cpr"), ReadBytes(dir / "c" / "Main.cpr"));
}

TEST_F(BatchTool, ASectionNameIsTheFileInTheToolsBaseFolder) {
    const fs::path templateFile = Example();
    ASSERT_EQ(Fill(templateFile, "General", dir / "named").exitCode, 0);
    ASSERT_EQ(Fill(templateFile, ToolDir() / "Base" / "General.bs", dir / "path").exitCode, 0);
    for (const char* file : kOutputFiles)
        EXPECT_EQ(ReadBytes(dir / "named" / file), ReadBytes(dir / "path" / file)) << file;
}

TEST_F(BatchTool, RefusedTemplatesExitWithOneAndWriteNothing) {
    const std::string_view refused[] = {
        "41\r\n1\t",                        // wider than 40
        "0\r\n",                            // no width
        "3\r\n2332\t1\t57\t\r\n1\t0\t0\t",  // a code outside the table
        "2\r\n24\t1\t",                     // a slot beyond the edge
        "x\r\n1\t",                         // no number
    };
    for (const std::string_view bytes : refused) {
        const fs::path file = dir.Write("bad.shab", bytes);
        for (const QString& command : {QString("info"), QString("fill")}) {
            QStringList arguments = {command, Arg(file)};
            if (command == "fill") arguments << "--section" << Arg(SmallSection()) << "--out" << Arg(dir / "out");
            const ToolRun run = RunBatchTool(arguments);
            EXPECT_EQ(run.exitCode, 1) << bytes;
            EXPECT_NE(run.err.find("не является шаблоном кроссворда"), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "");
        }
        EXPECT_FALSE(fs::exists(dir / "out")) << bytes;
    }
    const ToolRun missing = RunBatchTool({"info", Arg(dir / "none.shab")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.shab"), std::string::npos) << missing.err;
}

TEST_F(BatchTool, AMissingSectionExitsWithOneAndItsMessageAndLeavesTheFolderAlone) {
    const fs::path out = dir.Write("out/Main.cpr", "old").parent_path();
    const fs::path section = dir / "Base" / "None.bs";
    const ToolRun run = Fill(Example(), section, out);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Не обнаружен файл " + section.string() + " текущего раздела данных!\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(out / "Main.cpr"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
}

TEST_F(BatchTool, OtherErrorsExitWithOneAndWriteNothing) {
    const fs::path templateFile = Example();
    // The header counts do not add up to the records.
    const fs::path broken =
        dir.Write("Broken.bs", Cp("2\r\na1\tb0\tc0\td0\te0\tf0\tg0\th0\r\n\r\nКО\t\tx\r\nКОТ\t\ty"));
    ToolRun run = Fill(templateFile, broken, dir / "out");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("повреждён"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir / "out"));

    // The output folder cannot be made: a file stands in its way.
    const fs::path blocked = dir.Write("file", "x") / "out";
    run = Fill(templateFile, SmallSection(), blocked);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Не удалось создать папку"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(dir / "file"), "x");

    // A file of the set cannot be replaced: no Main.cpr appears, no temporary file stays.
    for (const char* taken : {"Cross_Free.bmp", "Question.rtf"}) {
        const fs::path out = dir / "taken" / taken;
        fs::create_directories(out / taken);
        run = Fill(templateFile, SmallSection(), out);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("Не удалось записать файл"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(out / "Main.cpr"));
        EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
    }
}

// A second fill into the folder of a first one that cannot write all four
// files leaves the first fill's files as they were, byte for byte.
TEST_F(BatchTool, AFillThatCannotWriteItsSetKeepsTheFilesOfTheLastOne) {
    const fs::path frame = dir.Write("Frame.shab", kFrameTemplate);
    const fs::path section = dir.Write("Large.bs", LargeSection(300));
    const auto limitFileSize = [](rlim_t bytes) {
        return [bytes](QProcess& process) {
            process.setChildProcessModifier([bytes] {
                const rlimit limit{bytes, bytes};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
        };
    };
    const struct {
        const char* name;
        std::function<void(const fs::path& out)> spoil;  // done to the folder before the second fill
        std::function<void(QProcess&)> inChild;          // done to the tool's process
    } cases[] = {
        {"Main.cpr is a folder",
         [](const fs::path& out) { fs::remove(out / "Main.cpr"), fs::create_directory(out / "Main.cpr"); },
         {}},
        {"a file size limit below a picture", [](const fs::path&) {}, limitFileSize(1000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = dir / c.name;
        ASSERT_EQ(Fill(frame, section, out, "1").exitCode, 0);
        std::map<std::string, std::string> first;
        for (const char* file : kOutputFiles) first[file] = ReadBytes(out / file);
        c.spoil(out);
        const ToolRun run = RunBatchTool(
            {"fill", Arg(frame), "--section", Arg(section), "--seed", "2", "--out", Arg(out)}, {}, c.inChild);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("Не удалось записать файл " + out.string() + "/"), std::string::npos) << run.err;
        for (const char* file : kOutputFiles) {
            if (!fs::is_regular_file(out / file)) continue;
            EXPECT_EQ(ReadBytes(out / file), first[file]) << file;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 4);  // no side file
    }
}

// A Main.cpr names its template on line 1: a line end in the path would
// make a project that cannot be imported.
TEST_F(BatchTool, ATemplatePathWithALineEndIsRefusedBeforeAnythingIsWritten) {
    for (const char* name : {"a\nb.shab", "a\rb.shab"}) {
        const fs::path templateFile = dir.Write(name, kExampleTemplate);
        const ToolRun run = Fill(templateFile, SmallSection(), dir / "out");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("содержит перевод строки"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir / "out"));
    }
}

TEST_F(BatchTool, AnOutputThatCannotBeWrittenIsAnError) {
    const auto toFullDisk = [](QProcess& process) { process.setStandardOutputFile("/dev/full"); };
    for (const QStringList& arguments :
         {QStringList{"info", Arg(Example())}, QStringList{"--help"},
          QStringList{"fill", Arg(Example()), "--section", Arg(SmallSection()), "--out", Arg(dir / "out")}}) {
        const ToolRun run = RunBatchTool(arguments, {}, toFullDisk);
        EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, "Не удалось записать вывод программы в стандартный вывод.\n");
    }
    // The one exit 1 after files were written, as --help says.
    EXPECT_TRUE(fs::exists(dir / "out" / "Main.cpr"));
    EXPECT_NE(RunBatchTool({"--help"}).out.find("но итог не удалось вывести в стандартный вывод"), std::string::npos);
}

TEST_F(BatchTool, UsageErrorsExitWithTwoAndTheUsage) {
    const QString t = Arg(Example());
    const QStringList usageErrors[] = {
        {},
        {"frob"},
        {"info"},
        {"fill"},
        {"info", t, "extra"},
        {"info", t, "--seed", "1"},
        {"fill", t, "--colour", "red"},
        {"fill", t, "--seed"},
        {"fill", t, "--seed", "abc"},
        {"fill", t, "--seed", "1.5"},
        {"fill", t, "--seed", "99999999999999999999"},
        {"fill", t, "--out"},
        {"fill", t, "--time-limit", "5"},  // only with --complete
        {"fill", t, "--complete", "--time-limit", "0"},
        {"fill", t, "--complete", "--time-limit", "abc"},
        {"info", t, "--complete"},
        {"fill", t, "--avoid", "list.txt"},  // only with --complete
        {"fill", t, "--complete", "--avoid", ""},
    };
    for (const QStringList& arguments : usageErrors) {
        const ToolRun run = RunBatchTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_NE(run.err.find("Использование:"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(fs::exists(ToolDir() / "Main.cpr"));
}

TEST_F(BatchTool, CompleteFillsTheClassicTemplateWholeAndRepeatsForASeed) {
    const QString classic = Arg(ToolDir() / "Templates" / "Классический 15x15.shab");
    for (const char* name : {"a", "b"}) {
        const ToolRun run = RunBatchTool({"fill", classic, "--complete", "--seed", "1", "--out", Arg(dir / name)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "Заполнено 30 из 30 (100%)\n");
        EXPECT_EQ(ReadBytes(dir / name / "Question.rtf").find("???"), std::string::npos);
    }
    for (const char* file : kOutputFiles) EXPECT_EQ(ReadBytes(dir / "a" / file), ReadBytes(dir / "b" / file)) << file;
}

// The example template crosses a slot of two and one of three in their first
// cell. The list, in either encoding and in small letters, keeps its words
// out while another word fits, and the closing line counts those used.
TEST_F(BatchTool, CompleteTakesTheWordsOfTheAvoidListLastAndCountsThem) {
    const fs::path section =
        dir.Write("Small.bs", SectionBytes({Cp("КО\t\tНачало кота"), Cp("КИТ\t\tЗверь морской"), Cp("КОТ\t\tЗверь")}));
    struct Case {
        std::string list;
        std::string line;
        std::string_view notInClues;
    };
    const Case cases[] = {
        {"кот\n", "Заполнено 2 из 2 (100%); слов из списка --avoid: 0\n", "*Зверь*"},
        {Cp("КИТ\r\n\r\n  КОТ  \r\n"), "Заполнено 2 из 2 (100%); слов из списка --avoid: 1\n", ""},
    };
    for (const Case& c : cases)
        for (const char* seed : {"1", "2", "3"}) {
            const fs::path list = dir.Write("avoid.txt", c.list);
            const ToolRun run = RunBatchTool({"fill", Arg(Example()), "--complete", "--avoid", Arg(list), "--section",
                                              Arg(section), "--seed", seed, "--out", Arg(dir / "out")});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, c.line);
            if (!c.notInClues.empty()) {
                EXPECT_EQ(ReadBytes(dir / "out" / "Question.rtf").find(Cp(c.notInClues)), std::string::npos) << seed;
            }
        }
    const ToolRun missing = RunBatchTool({"fill", Arg(Example()), "--complete", "--avoid", Arg(dir / "none.txt"),
                                          "--section", Arg(section), "--out", Arg(dir / "out2")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(dir / "out2"));
}

TEST_F(BatchTool, CompleteSaysWhenTheSectionCannotFillTheTemplate) {
    // Four slots of five crossing in the corners, one word of five letters.
    const fs::path frame = dir.Write("Frame.shab", kFrameTemplate);
    const fs::path section = dir.Write("One.bs", SectionBytes({Cp("АБВГД\t\tНачало алфавита")}));
    const ToolRun run =
        RunBatchTool({"fill", Arg(frame), "--complete", "--section", Arg(section), "--out", Arg(dir / "out")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Заполнено 1 из 4 (25%); полностью заполнить этот шаблон словами раздела нельзя\n");
}

TEST_F(BatchTool, CompleteEndsAtItsTimeLimitAndWritesTheBestFill) {
    // Eight- and nine-letter slots crossing everywhere: the general section cannot fill them all.
    const fs::path lattice = dir.Write("Lattice.shab", LatticeTemplateText(15, 9, 2));
    const ToolRun run =
        RunBatchTool({"fill", Arg(lattice), "--complete", "--time-limit", "0.3", "--out", Arg(dir / "out")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("Заполнено ")) << run.out;
    EXPECT_TRUE(run.out.ends_with("%); заполнить все поля не удалось\n")) << run.out;
    EXPECT_FALSE(NothingWritten(dir / "out"));
    EXPECT_NE(ReadBytes(dir / "out" / "Question.rtf").find("???"), std::string::npos);
}

// The cell picture is read while the fill runs. A broken one is told, with
// nothing written, after the fill's own inputs, and a complete fill does not
// search on to its time limit first (the run would not end in time).
TEST_F(BatchTool, ABrokenCellPictureIsToldAfterTheFillsInputsAndEndsACompleteFillAtOnce) {
    const fs::path app = dir / "app";
    fs::create_directories(app);
    for (const char* part : {"verdan-batch", "Def.txt", "Base"})
        fs::copy(ToolDir() / part, app / part, fs::copy_options::recursive);
    const fs::path broken = dir.Write("app/Panel/Panel_Big.bmp", "not a picture");
    const auto runCopy = [&](const QStringList& arguments) {
        return RunBatchTool(arguments, {}, {}, app / "verdan-batch");
    };
    const fs::path lattice = dir.Write("Lattice.shab", LatticeTemplateText(15, 9, 2));  // never filled whole

    ToolRun run = runCopy({"fill", Arg(lattice), "--complete", "--time-limit", "600", "--out", Arg(dir / "out")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(broken.string()), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir / "out"));

    const fs::path section = dir / "Base" / "None.bs";
    run = runCopy({"fill", Arg(lattice), "--section", Arg(section), "--out", Arg(dir / "out")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Не обнаружен файл " + section.string() + " текущего раздела данных!\n");
    EXPECT_FALSE(fs::exists(dir / "out"));
}

TEST_F(BatchTool, OptionsMayComeInAnyOrderAndNegativeSeedsAreIntegers) {
    const fs::path templateFile = Example();
    const fs::path section = SmallSection();
    const ToolRun run =
        RunBatchTool({"fill", "--seed=-3", "--out", Arg(dir / "out"), Arg(templateFile), "--section=" + Arg(section)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(dir / "out" / "Main.cpr"));
}

TEST_F(BatchTool, TemplateWritesAGeneratedTemplateTheSameForASeed) {
    const fs::path a = dir / "a.shab", b = dir / "b.shab";
    ToolRun run = RunBatchTool(
        {"template", "--size", "13x11", "--symmetry", "mirror", "--density", "high", "--seed", "9", "--out", Arg(a)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Шаблон 13x11 (слов: ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(", вариант 9) записан в " + a.string()), std::string::npos) << run.out;
    run = RunBatchTool(
        {"template", "--seed=9", "--out=" + Arg(b), "--density=high", "--size=13х11", "--symmetry=mirror"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(a), ReadBytes(b));

    run = RunBatchTool({"info", Arg(a)});
    EXPECT_EQ(run.out.rfind("13 11 ", 0), 0u) << run.out;
    // Without a seed the clock chooses, and the output names it.
    run = RunBatchTool({"template", "--size", "9x9", "--out", Arg(b)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(", вариант "), std::string::npos) << run.out;
}

TEST_F(BatchTool, TemplateRefusesSizesAndWritesNothing) {
    const fs::path out = dir / "t.shab";
    for (const char* size : {"2x15", "41x41", "0x5"}) {
        const ToolRun run = RunBatchTool({"template", "--size", size, "--out", Arg(out)});
        EXPECT_EQ(run.exitCode, 1) << size;
        EXPECT_NE(run.err.find("построить нельзя:\nширина и высота шаблона должны быть от 3 до 40 клеток."),
                  std::string::npos)
            << run.err;
    }
    const ToolRun run = RunBatchTool({"template", "--size", "9x9", "--out", Arg(dir / "missing" / "t.shab")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Не удается создать файл"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));

    const QStringList usageErrors[] = {
        {"template", "--out", Arg(out)},
        {"template", "--size", "15x15"},
        {"template", "--size", "15", "--out", Arg(out)},
        {"template", "--size", "15x-3", "--out", Arg(out)},
        {"template", "--size", "15x15", "--symmetry", "diagonal", "--out", Arg(out)},
        {"template", "--size", "15x15", "--density", "dense", "--out", Arg(out)},
        {"template", "--size", "15x15", "--section", "Art", "--out", Arg(out)},
        {"template", "--size", "15x15", "--out", Arg(out), "extra"},
        {"fill", Arg(Example()), "--size", "15x15"},
    };
    for (const QStringList& arguments : usageErrors) {
        const ToolRun refused = RunBatchTool(arguments);
        EXPECT_EQ(refused.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_NE(refused.err.find("Использование:"), std::string::npos) << refused.err;
    }
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace verdan::test
