// Every writer that replaces a user's file keeps the old file whole when the
// write fails half-way, a set of files is replaced whole or not at all, and
// no temporary or backup file is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "core/AtomicFile.h"
#include "core/CommitRecord.h"
#include "core/EditorField.h"
#include "core/Errors.h"
#include "core/Project.h"
#include "core/TemplateFile.h"
#include "core/WordBase.h"
#include "tests/support/DiskLimit.h"
#include "tests/support/Refusal.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::ReadBytes;
using test::TempDir;

constexpr std::string_view kTemplate = "3\r\n2332\t1\t1\t\r\n1\t0\t0\t";

size_t FileCount(const std::filesystem::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

SectionFile BigSection() {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) lines.push_back(std::string("\xC0\xC1\t\tquestion ") + std::to_string(i));
    TBaseIndex index{};
    BaseIndexAt(index, 2).count = 200;
    for (int L = 3; L <= kMaxWord; ++L) BaseIndexAt(index, L).start = 200;
    return SectionFile(index, lines);
}

EditorField BigField() {
    EditorField field;
    for (int y = 1; y <= 40; y += 2) PlaceSlot(field, kHorizontal, 1, y, 9);
    return field;
}

TEST(AtomicWrites, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    TempDir dir;
    const auto templateFile = dir.Write("t.shab", kTemplate);
    Grid grid;
    ReadTemplate(templateFile, grid);
    const std::vector<std::string> clues(100, "1. *clue line long enough to pass the limit*");
    PlayerChars player{};

    const struct {
        const char* name;
        const char* file;
        std::function<void(const std::filesystem::path&)> write;
    } writers[] = {
        {"plain file", "a.txt", [](const auto& f) { WriteFileAtomically(f, std::string(4096, 'x')); }},
        {"section", "General.bs", [](const auto& f) { WriteSectionFile(f, BigSection()); }},
        {"template", "new.shab", [](const auto& f) { WriteTemplate(BigField(), f); }},
        {"project", "Main.cpr", [&](const auto& f) { ExportProject(f.parent_path(), templateFile, grid, clues); }},
        {"game result", "Main.cpr",
         [&](const auto& f) { SaveGameResult(f, std::string(300, 'p') + ".shab", grid, player); }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        TempDir target;
        const auto file = target.Write(w.file, "old contents");
        const size_t files = FileCount(target.path());
        {
            test::FileSizeLimit full(64);
            EXPECT_THROW(w.write(file), UserError);
        }
        EXPECT_EQ(ReadBytes(file), "old contents");
        EXPECT_EQ(FileCount(target.path()), files);
        w.write(file);  // the same write goes through on a disk with room
        EXPECT_NE(ReadBytes(file), "old contents");
    }
}

// Every file of a folder with its bytes ("<folder>" for a folder).
std::map<std::string, std::string> Contents(const std::filesystem::path& dir) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        contents[entry.path().filename().string()] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
    return contents;
}

std::string RefusalNaming(const std::function<void()>& action) { return test::RefusalOf(action); }

struct SetFile {
    const char* name;
    const char* old;  // nullptr: the file does not exist before the set is written
};
constexpr SetFile kSet[] = {{"Cross_Fill.bmp", "old picture"}, {"Question.rtf", "old clues"}, {"Main.cpr", nullptr}};

TEST(AtomicFileSet, AFailedStepLeavesTheOldSetWholeAndNoSideFile) {
    const struct {
        WriteStep step;
        const char* file;
    } cases[] = {
        {WriteStep::CreateTemporary, "Cross_Fill.bmp"},
        {WriteStep::CreateTemporary, "Question.rtf"},
        {WriteStep::CreateTemporary, "Main.cpr"},
        {WriteStep::WriteTemporary, "Cross_Fill.bmp"},
        {WriteStep::WriteTemporary, "Question.rtf"},
        {WriteStep::WriteTemporary, "Main.cpr"},
        {WriteStep::SyncTemporary, "Cross_Fill.bmp"},
        {WriteStep::SyncTemporary, "Question.rtf"},
        {WriteStep::SyncTemporary, "Main.cpr"},
        {WriteStep::KeepBackup, "Cross_Fill.bmp"},
        {WriteStep::KeepBackup, "Question.rtf"},
        {WriteStep::Rename, "Cross_Fill.bmp"},
        {WriteStep::Rename, "Question.rtf"},
        {WriteStep::Rename, "Main.cpr"},
        {WriteStep::WriteRecord, "Cross_Fill.bmp"},
        {WriteStep::SyncFolder, "Cross_Fill.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", step " + std::to_string(static_cast<int>(c.step)));
        TempDir dir;
        for (const auto& f : kSet)
            if (f.old) dir.Write(f.name, f.old);
        const auto before = Contents(dir.path());
        int faults = 0;
        const std::string error = RefusalNaming([&] {
            AtomicFileSet set([&](WriteStep step, const std::filesystem::path& file) {
                const bool fail = step == c.step && file.filename() == c.file;
                faults += fail;
                return fail;
            });
            for (const auto& f : kSet) set.Add(dir / f.name, std::string("new ") + f.name);
            set.Commit();
        });
        EXPECT_EQ(faults, 1);
        EXPECT_NE(error.find((dir / c.file).string()), std::string::npos) << error;
        EXPECT_EQ(Contents(dir.path()), before);
    }
}

TEST(AtomicFileSet, ACommittedSetIsWholeAndLeavesNoSideFile) {
    TempDir dir;
    for (const auto& f : kSet)
        if (f.old) dir.Write(f.name, f.old);
    AtomicFileSet set;
    for (const auto& f : kSet) set.Add(dir / f.name, std::string("new ") + f.name);
    set.Commit();
    std::map<std::string, std::string> expected;
    for (const auto& f : kSet) expected[f.name] = std::string("new ") + f.name;
    EXPECT_EQ(Contents(dir.path()), expected);
}

// A file written through its descriptor, as a document too large for memory is.
TEST(AtomicFileSet, AFileWrittenThroughItsDescriptorIsReplacedOrLeavesNothing) {
    TempDir dir;
    dir.Write("book.pdf", "old book");
    {
        AtomicFileSet set;
        set.Add(dir / "book.pdf", [](int fd) { return ::write(fd, "new book", 8) == 8; });
        set.Commit();
    }
    EXPECT_EQ(Contents(dir.path()), (std::map<std::string, std::string>{{"book.pdf", "new book"}}));
    AtomicFileSet failing;
    EXPECT_THROW(failing.Add(dir / "book.pdf", [](int) { return false; }), UserError);
    EXPECT_THROW(failing.Add(dir / "book.pdf", [](int) -> bool { throw std::runtime_error("page"); }),
                 std::runtime_error);
    EXPECT_EQ(Contents(dir.path()), (std::map<std::string, std::string>{{"book.pdf", "new book"}}));
}

// The batch tool's and the window's case: the last file of the set is a folder.
TEST(AtomicFileSet, ATargetThatIsNoRegularFileStopsTheSetBeforeAnythingIsReplaced) {
    TempDir dir;
    dir.Write("Cross_Fill.bmp", "old picture");
    dir.Write("Question.rtf", "old clues");
    std::filesystem::create_directory(dir / "Main.cpr");
    const auto before = Contents(dir.path());
    for (const auto& target : {dir / "Main.cpr", std::filesystem::path("/dev/null")}) {
        SCOPED_TRACE(target);
        const std::string error = RefusalNaming([&] {
            AtomicFileSet set;
            set.Add(dir / "Cross_Fill.bmp", "new picture");
            set.Add(dir / "Question.rtf", "new clues");
            set.Add(target, "new project");
            set.Commit();
        });
        EXPECT_EQ(error, "Не удалось записать файл " + target.string() +
                             ".\rПроверьте, что папка существует, доступна для записи и на диске есть место.");
        EXPECT_EQ(Contents(dir.path()), before);
    }
}

TEST(AtomicFileSet, ANameOfAllTwoHundredFiftyFiveBytesIsWrittenAndReplaced) {
    TempDir dir;
    std::string cyrillic;
    for (int i = 0; i < 125; ++i) cyrillic += "Ш";  // 250 bytes
    for (const std::string& name : {std::string(255, 'n'), cyrillic + ".shab"}) {
        SCOPED_TRACE(name.size());
        WriteFileAtomically(dir / name, "first");
        WriteFileAtomically(dir / name, "second");
        EXPECT_EQ(Contents(dir.path()), (std::map<std::string, std::string>{{name, "second"}}));
        std::filesystem::remove(dir / name);
    }
}

TEST(AtomicFileSet, SideFilesThatAKilledRunLeftAreRemovedAndOnlyThose) {
    TempDir dir;
    dir.Write("t.shab", "old");
    for (const char* left : {".t.shab.vAb12Cd", ".t.shab.bZZ9zz0", ".u.shab.v123456", "..verdan-commit.vQw12er"})
        dir.Write(left, "left behind");
    const std::map<std::string, std::string> unrelated = {{".t.shab.vAb12Cde", "mine"},
                                                          {"t.shab.vAb12Cd", "mine"},
                                                          {".t.shab.x123456", "mine"},
                                                          {".u.shab.v12345", "mine"}};
    for (const auto& [name, bytes] : unrelated) dir.Write(name, bytes);
    WriteFileAtomically(dir / "t.shab", "new");
    auto expected = unrelated;
    expected["t.shab"] = "new";
    EXPECT_EQ(Contents(dir.path()), expected);
}

// A second writer in a folder waits until the first has committed; one
// that cannot wait so long stops before it has written anything.
TEST(AtomicFileSet, ASecondWriterInAFolderWaitsOrStopsBeforeWriting) {
    using namespace std::chrono_literals;
    TempDir dir;
    dir.Write("Main.cpr", "old");
    auto first = std::make_unique<AtomicFileSet>();
    first->Add(dir / "Main.cpr", "first");
    const auto whileFirstWrites = Contents(dir.path());

    const std::string error = RefusalNaming([&] {
        AtomicFileSet impatient({}, 50ms);
        impatient.Add(dir / "Question.rtf", "impatient");
    });
    EXPECT_EQ(error, "В папку " + std::filesystem::canonical(dir.path()).string() +
                         " сейчас записывает файлы другая программа.\rПовторите команду, когда она закончит.");
    EXPECT_EQ(Contents(dir.path()), whileFirstWrites);

    std::thread second([&] { WriteFileAtomically(dir / "Main.cpr", "second"); });
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Contents(dir.path()), whileFirstWrites);  // the second still waits
    first->Commit();
    first.reset();
    second.join();
    EXPECT_EQ(Contents(dir.path()), (std::map<std::string, std::string>{{"Main.cpr", "second"}}));
}

TEST(CommitRecord, NamesOfAnyBytesComeBackAndAnythingElseIsNoRecord) {
    const std::vector<CommitEntry> entries = {
        {"/tmp/a b/Main.cpr", "/tmp/a b/.Main.cpr.vAAAAAA", ""},
        {"/tmp/x\n12:y/Вопрос\t.rtf", "/tmp/x\n12:y/.Вопрос\t.rtf.vBBBBBB", "/tmp/x\n12:y/.Вопрос\t.rtf.bCCCCCC"},
    };
    const std::string record = FormatCommitRecord(entries);
    EXPECT_EQ(ParseCommitRecord(record), entries);
    for (const std::string& broken :
         std::vector<std::string>{std::string(), record.substr(0, record.size() - 1),
                                  record + "5:", "verdan commit record 2\n", "verdan commit record 1\n3:a/b\n1:t\n0:\n",
                                  record.substr(0, record.find('\n') + 1) + "99999999999999999999:"})
        EXPECT_EQ(ParseCommitRecord(broken), std::nullopt) << broken;
}

// The files in each folder with their folder's name; the hidden ones only when asked for.
std::map<std::string, std::string> SetFiles(const std::vector<std::filesystem::path>& folders, bool hidden = false) {
    std::map<std::string, std::string> files;
    for (const auto& folder : folders)
        for (const auto& [name, bytes] : Contents(folder))
            if (hidden || name[0] != '.') files[(folder.filename() / name).string()] = bytes;
    return files;
}

// The program killed at each step of a commit, for each file: whatever
// touches the folder next (a reader, or a writer of part of the set) finds
// the old set or the new one, whole, and leaves no record there; a writer
// leaves no side file either. The set spans two folders; the next command
// touches the second only.
TEST(AtomicFileSetDeathTest, ACommitKilledAtAnyStepIsFinishedWholeByTheNextCommand) {
    const char* steps[] = {"CreateTemporary", "WriteTemporary", "SyncTemporary", "KeepBackup",
                           "WriteRecord",     "Rename",         "SyncFolder",    "RemoveRecord"};
    const struct {
        const char* folder;
        const char* name;
        const char* old;
    } set[] = {{"pdf", "Main.pdf", "old pdf"},
               {"out", "Cross_Fill.bmp", "old picture"},
               {"out", "Question.rtf", "old clues"},
               {"out", "Main.cpr", nullptr}};
    const struct {
        const char* name;
        std::function<void(const TempDir& dir)> run;
        const char* project;  // what Main.cpr holds after it, when the next command writes it
        bool cleans;          // removes the side files that the killed commit left
    } nextCommands[] = {
        {"a reader", [](const TempDir& dir) { FinishCommitIn(dir / "out"); }, nullptr, false},
        {"a writer of Main.cpr", [](const TempDir& dir) { WriteFileAtomically(dir / "out/Main.cpr", "next"); }, "next",
         true},
    };
    for (const auto& next : nextCommands)
        for (int step = 0; step < static_cast<int>(std::size(steps)); ++step)
            for (const auto& killed : set) {
                SCOPED_TRACE(std::string(next.name) + ", killed at " + steps[step] + " of " + killed.name);
                TempDir dir;
                std::map<std::string, std::string> before, after;
                for (const auto& f : set) {
                    const std::string name = std::string(f.folder) + "/" + f.name;
                    if (f.old) before[name] = dir.Write(name, f.old).empty() ? "" : f.old;
                    after[name] = std::string("new ") + f.name;
                }
                std::filesystem::create_directories(dir / "out");
                const auto commitKilled = [&] {
                    AtomicFileSet files([&](WriteStep at, const std::filesystem::path& file) {
                        if (static_cast<int>(at) == step && file.filename() == killed.name) std::_Exit(0);
                        return false;
                    });
                    for (const auto& f : set) files.Add(dir / f.folder / f.name, std::string("new ") + f.name);
                    files.Commit();
                    std::_Exit(1);  // the step never came
                };
                const bool reached = [&] {
                    int status = 0;
                    const pid_t child = ::fork();
                    if (child == 0) commitKilled();
                    ::waitpid(child, &status, 0);
                    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
                }();
                if (!reached) continue;  // no such step for this file (no backup of a new file, ...)
                next.run(dir);
                const auto found = SetFiles({dir / "pdf", dir / "out"});
                auto expectOld = before, expectNew = after;
                if (next.project) expectOld["out/Main.cpr"] = expectNew["out/Main.cpr"] = next.project;
                EXPECT_TRUE(found == expectOld || found == expectNew) << ::testing::PrintToString(found);
                EXPECT_FALSE(std::filesystem::exists(dir / "out/.verdan-commit"));
                if (next.cleans) {
                    EXPECT_EQ(SetFiles({dir / "out"}, true), SetFiles({dir / "out"}));
                }
            }
}

TEST(AtomicFileSet, ALinkStaysALinkAndTheFileItLeadsToGetsTheContents) {
    TempDir dir;
    dir.Write("real/t.shab", "old");
    std::filesystem::create_symlink("real/t.shab", dir / "link.shab");
    std::filesystem::create_symlink(dir / "link.shab", dir / "second.shab");
    std::filesystem::create_symlink("real/absent.shab", dir / "dangling.shab");
    WriteFileAtomically(dir / "second.shab", "new");
    WriteFileAtomically(dir / "dangling.shab", "created");
    for (const char* link : {"link.shab", "second.shab", "dangling.shab"})
        EXPECT_TRUE(std::filesystem::is_symlink(dir / link));
    EXPECT_EQ(Contents(dir / "real"),
              (std::map<std::string, std::string>{{"absent.shab", "created"}, {"t.shab", "new"}}));
    EXPECT_EQ(Contents(dir.path()).size(), 4u);  // no side file beside the links

    std::filesystem::create_symlink("loop.shab", dir / "loop.shab");
    EXPECT_THROW(WriteFileAtomically(dir / "loop.shab", "x"), UserError);
}

TEST(AtomicFileSet, KeepsThePermissionsAndRefusesAReadOnlyFile) {
    using std::filesystem::perms;
    TempDir dir;
    const auto mode = [](const std::filesystem::path& file) { return std::filesystem::status(file).permissions(); };
    const mode_t umaskBefore = ::umask(022);
    WriteFileAtomically(dir / "new.shab", "new");
    EXPECT_EQ(mode(dir / "new.shab"), perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    for (const perms kept : {perms::owner_read | perms::owner_write, perms::owner_all | perms::group_write}) {
        const auto file = dir.Write("kept.shab", "old");
        std::filesystem::permissions(file, kept);
        WriteFileAtomically(file, "new");
        EXPECT_EQ(mode(file), kept);
    }
    ::umask(umaskBefore);

    // Root too: a file without any write permission is the user's "do not touch".
    for (const perms readOnly : {perms::owner_read | perms::group_read | perms::others_read, perms::owner_read}) {
        const auto file = dir.Write("ro.shab", "old");
        std::filesystem::permissions(file, readOnly);
        EXPECT_THROW(WriteFileAtomically(file, "new"), UserError);
        EXPECT_EQ(ReadBytes(file), "old");
        std::filesystem::remove(file);
    }
}

// In a folder with the sticky bit, another user's file that the user may
// write but not replace is refused, and no backup link is left that the
// user could not remove.
TEST(AtomicFileSet, AnotherUsersFileInAStickyFolderIsRefusedLeavingNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to write as another user";
    TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    const auto sticky = dir / "tmp";
    std::filesystem::create_directory(sticky);
    std::filesystem::permissions(sticky, std::filesystem::perms(01777));
    const auto file = dir.Write("tmp/shared.shab", "root's");
    std::filesystem::permissions(file, std::filesystem::perms(0666));
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
        try {
            WriteFileAtomically(file, "nobody's");
            std::_Exit(3);
        } catch (const UserError&) {
            std::_Exit(0);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Contents(sticky), (std::map<std::string, std::string>{{"shared.shab", "root's"}}));
}

// A commit writes to the end although the program is told to stop half-way:
// the signal takes effect once the set is whole.
TEST(AtomicFileSetDeathTest, ATerminationSignalDuringTheRenamesWaitsForTheEndOfTheCommit) {
    TempDir dir;
    for (const auto& f : kSet)
        if (f.old) dir.Write(f.name, f.old);
    const auto commitInterrupted = [&] {
        std::signal(SIGTERM, SIG_DFL);
        AtomicFileSet set([](WriteStep step, const std::filesystem::path& file) {
            if (step == WriteStep::Rename && file.filename() == "Question.rtf") std::raise(SIGTERM);
            return false;
        });
        for (const auto& f : kSet) set.Add(dir / f.name, std::string("new ") + f.name);
        set.Commit();
        std::fprintf(stderr, "not stopped\n");
        std::exit(0);
    };
    EXPECT_EXIT(commitInterrupted(), ::testing::KilledBySignal(SIGTERM), "");
    for (const auto& f : kSet) EXPECT_EQ(ReadBytes(dir / f.name), std::string("new ") + f.name);
    EXPECT_EQ(Contents(dir.path()).size(), std::size(kSet));
}

volatile std::sig_atomic_t interrupts = 0;

TEST(AtomicFileSet, AnInterruptDuringACommitReachesTheProgramsHandlerAfterIt) {
    TempDir dir;
    const auto previous = std::signal(SIGINT, [](int) { interrupts = interrupts + 1; });
    interrupts = 0;
    int seenDuringCommit = -1;
    {
        AtomicFileSet set([&](WriteStep step, const std::filesystem::path& file) {
            if (step == WriteStep::Rename && file.filename() == "a") std::raise(SIGINT);
            if (step == WriteStep::SyncFolder) seenDuringCommit = interrupts;
            return false;
        });
        set.Add(dir / "a", "a");
        set.Add(dir / "b", "b");
        set.Commit();
    }
    std::signal(SIGINT, previous);
    EXPECT_EQ(seenDuringCommit, 0);
    EXPECT_EQ(interrupts, 1);
}

}  // namespace
}  // namespace verdan
