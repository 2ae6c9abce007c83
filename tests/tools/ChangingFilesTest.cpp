// Files that change while verdan-batch works on them, and work cut off: a
// section that another program cuts short and writes again while fills
// read it; a fill killed in the middle of writing its set of files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QStandardPaths>
#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "tests/support/BatchTool.h"
#include "tests/support/MadeUpSections.h"
#include "tests/support/TempDir.h"
#include "tests/support/Watchdog.h"

namespace verdan::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path ToolDir() { return fs::path(VERDAN_BATCH_EXE).parent_path(); }

// Keeps the file whole for a while, then cuts it to nothing and writes it
// again in place, a megabyte at a time, over and over until it goes: the
// readers and the fills meet the cut at any moment of their work.
class TruncatingWriter {
public:
    TruncatingWriter(fs::path file, std::string bytes) : file_(std::move(file)), bytes_(std::move(bytes)) {
        thread_ = std::thread([this] {
            const int fd = ::open(file_.c_str(), O_WRONLY | O_CLOEXEC);
            for (int round = 1; !stop_; ++round) {
                std::this_thread::sleep_for(std::chrono::milliseconds(round * 37 % 150));
                if (::ftruncate(fd, 0) != 0) break;
                for (size_t at = 0; at < bytes_.size() && !stop_; at += kChunk) {
                    const size_t n = std::min(kChunk, bytes_.size() - at);
                    if (::pwrite(fd, bytes_.data() + at, n, static_cast<off_t>(at)) != static_cast<ssize_t>(n)) break;
                    std::this_thread::sleep_for(1ms);
                }
            }
            ::close(fd);
        });
    }
    ~TruncatingWriter() {
        stop_ = true;
        thread_.join();
    }
    TruncatingWriter(const TruncatingWriter&) = delete;
    TruncatingWriter& operator=(const TruncatingWriter&) = delete;

private:
    static constexpr size_t kChunk = 1 << 20;
    fs::path file_;
    std::string bytes_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

TEST(ChangingFiles, FillsOfASectionCutShortAndRewrittenMeanwhileEndCleanly) {
    TempDir dir;
    const std::string section = LargeSection(60000);  // 480 000 records, about 11 MB
    const fs::path file = dir.Write("victim.bs", section);
    const fs::path grid = ToolDir() / "Templates" / "Большой 40x40.shab";
    const TruncatingWriter writer(file, section);
    const QStringList fills[] = {{}, {"--complete", "--time-limit", "0.3"}};
    int refused = 0;
    for (const QStringList& kind : fills)
        for (int seed = 1; seed <= 6; ++seed) {
            const QStringList arguments =
                QStringList{"fill",  Arg(grid),       "--section", Arg(file), "--seed", QString::number(seed),
                            "--out", Arg(dir / "out")} +
                kind;
            SCOPED_TRACE(arguments.join(' ').toStdString());
            const Watchdog watchdog("a fill of a section that changes meanwhile", 60s);
            const ToolRun run = RunBatchTool(arguments);
            ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1) << "ended by a signal or hung";
            if (run.exitCode == 1) {
                EXPECT_EQ(run.err.rfind("Файл раздела " + file.string() + " повреждён:\n", 0), 0u) << run.err;
                ++refused;
            }
        }
    RecordProperty("refused", refused);
}

constexpr std::array kSetFiles = {"Main.cpr", "Question.rtf", "Cross_Free.bmp", "Cross_Fill.bmp"};

std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

std::map<std::string, std::string> SetOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const char* name : kSetFiles) files[name] = ReadBytes(folder / name);
    return files;
}

// The renames of a fill's commit, each in turn the one on which strace
// kills the program (before the rename is made): the next command on the
// folder, convert, finds one whole set, the old fill's or the new one's,
// and leaves no record of the commit behind.
TEST(ChangingFiles, AFillKilledAtAnyRenameOfItsCommitLeavesOneWholeSet) {
    const QString strace = QStandardPaths::findExecutable("strace");
    ASSERT_FALSE(strace.isEmpty()) << "scripts/deps.sh installs strace";
    if (RunBatchTool({"-qq", "-o", "/dev/null", "true"}, {}, {}, strace.toStdString()).exitCode != 0)
        GTEST_SKIP() << "strace cannot trace a program here";
    TempDir dir;
    const fs::path grid = ToolDir() / "Templates" / "Классический 15x15.shab";
    const auto fill = [&](const char* seed, const fs::path& out) {
        return QStringList{"fill", Arg(grid), "--seed", seed, "--out", Arg(out)};
    };
    ASSERT_EQ(RunBatchTool(fill("1", dir / "old")).exitCode, 0);
    ASSERT_EQ(RunBatchTool(fill("2", dir / "new")).exitCode, 0);
    const auto oldSet = SetOf(dir / "old"), newSet = SetOf(dir / "new");
    ASSERT_NE(oldSet.at("Main.cpr"), newSet.at("Main.cpr"));

    // A run that never gets past its last rename (a run too slow for the
    // tool's wait, say) must fail the test, not keep it going.
    const int mostRenames = 4 + static_cast<int>(kSetFiles.size());
    int killed = 0;
    for (int k = 1; k <= mostRenames; ++k) {
        SCOPED_TRACE("killed at rename " + std::to_string(k));
        const fs::path out = dir / std::to_string(k);
        fs::copy(dir / "old", out);
        const QStringList traced = QStringList{"-f",
                                               "-qq",
                                               "-o",
                                               "/dev/null",
                                               "-e",
                                               "trace=rename",
                                               "-e",
                                               QString("inject=rename:signal=KILL:when=%1").arg(k),
                                               VERDAN_BATCH_EXE} +
                                   fill("2", out);
        const ToolRun run = RunBatchTool(traced, {}, {}, strace.toStdString());
        if (run.exitCode == 0) break;  // past the last rename
        ++killed;
        ASSERT_EQ(RunBatchTool({"convert", Arg(out), "--ipuz", Arg(dir / (std::to_string(k) + ".ipuz"))}).exitCode, 0);
        const auto found = SetOf(out);
        EXPECT_TRUE(found == oldSet || found == newSet);
        EXPECT_EQ(FolderFiles(out).count(".verdan-commit"), 0u);
    }
    EXPECT_EQ(killed, 1 + static_cast<int>(kSetFiles.size()));  // the record's rename, then one a file
}

}  // namespace
}  // namespace verdan::test
