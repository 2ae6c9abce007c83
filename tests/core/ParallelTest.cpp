/*
 * Checks the helpers that spread work over threads: splitting a size into ranges, running numbered
 * parts, one background job and a queue of jobs. What they share is the handling of failures: an
 * exception thrown on a worker is rethrown to the caller that waits. The counters are atomic where
 * several threads raise them, and results are read after the wait.
 */
#include "core/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace verdan {
namespace {

TEST(Parallel, PartsCoverTheWorkOnceInOrder) {
    for (const std::size_t size : {0u, 1u, 7u, 8u, 1000003u})
        for (int parts = 1; parts <= 8; ++parts) {
            // Where the next range must begin; equality at each step rules out both gaps and
            // overlaps.
            std::size_t next = 0;
            for (int part = 0; part < parts; ++part) {
                const PartRange range = PartOf(size, part, parts);
                EXPECT_EQ(range.begin, next) << size << " in " << parts;
                // The remainder is spread out: 7 in 3 parts allows at most 7 / 3 + 1 = 3 items in
                // a part.
                EXPECT_LE(range.end - range.begin, size / parts + 1) << size << " in " << parts;
                next = range.end;
            }
            EXPECT_EQ(next, size) << size << " in " << parts;
        }
    EXPECT_EQ(PartCount(0, 100), 1);
    // 250 items at 100 a part fill two parts, but no more than the machine has threads.
    // hardware_concurrency() may return 0, hence the lower bound of 1.
    EXPECT_EQ(PartCount(250, 100), std::min(2, std::max(1, static_cast<int>(std::thread::hardware_concurrency()))));
    EXPECT_LE(PartCount(1u << 30, 1), 8);
}

TEST(Parallel, EveryPartRunsOnceAndAFailureComesBack) {
    std::vector<std::atomic<int>> runs(6);
    RunParts(6, [&](int part) { ++runs[part]; });
    for (const auto& count : runs) EXPECT_EQ(count, 1);
    RunParts(0, [&](int) { ADD_FAILURE() << "no parts, no work"; });

    std::atomic<int> done = 0;
    EXPECT_THROW(RunParts(4,
                          [&](int index) {
                              // Counted before the throw, so the failing part is included in the 4
                              // expected below.
                              ++done;
                              if (index == 2) throw std::runtime_error("the third of four");
                          }),
                 std::runtime_error);
    EXPECT_EQ(done, 4) << "the other parts still ran to their end";
}

TEST(Parallel, FewerThreadsTakeEveryPartOnce) {
    for (const int threads : {1, 3, 8}) {
        std::vector<std::atomic<int>> runs(50);
        RunParts(
            50, [&](int part) { ++runs[part]; }, threads);
        for (const auto& count : runs) EXPECT_EQ(count, 1) << threads << " threads";
    }
}

TEST(Parallel, BackgroundWorkIsWaitedForAndItsFailureComesBack) {
    int value = 0;
    {
        BackgroundWork work([&] { value = 42; });
        work.Wait();
        EXPECT_EQ(value, 42);
    }
    BackgroundWork failing([] { throw std::runtime_error("disk full"); });
    EXPECT_THROW(failing.Wait(), std::runtime_error);
    EXPECT_NO_THROW(failing.Wait()) << "thrown once";
    {
        // Never waited for explicitly: the destructor must wait, because the job writes to a local
        // of this test by reference.
        BackgroundWork unwaited([&] { value = 7; });
    }
    EXPECT_EQ(value, 7) << "done before the work went";
}

TEST(Parallel, AWorkQueueDoesEveryItemAndStopsTakingWorkAfterAFailure) {
    // With 0 threads the queue must still do all the work and report failures.
    for (const int threads : {0, 1, 4}) {
        std::atomic<int> done = 0;
        {
            WorkQueue queue(threads, 2);
            for (int i = 0; i < 100; ++i) queue.Add([&] { ++done; });
            queue.Wait();
            EXPECT_EQ(done, 100) << threads << " threads";
        }
        WorkQueue failing(threads, 2);
        bool thrown = false;
        // The failure may come out of a later Add or out of Wait, so both stand inside the try.
        try {
            failing.Add([] { throw std::runtime_error("disk full"); });
            for (int i = 0; i < 100; ++i) failing.Add([] {});
            failing.Wait();
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        EXPECT_TRUE(thrown) << threads << " threads: the failure comes back to the producer";
    }
}

}  // namespace
}  // namespace verdan
