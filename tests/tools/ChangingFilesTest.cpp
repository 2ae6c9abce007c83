// Files that change while verdan-batch works on them: a section that
// another program cuts short and writes again while fills read it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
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
            const QStringList arguments = QStringList{"fill", Arg(grid), "--section", Arg(file), "--seed",
                                                      QString::number(seed), "--out", Arg(dir / "out")} + kind;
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

}  // namespace
}  // namespace verdan::test
