#pragma once
// Work shared out over the processor's cores, for the few steps that go over
// tens of megabytes. Besides the reckoning, each part takes the fresh pages
// it writes on its own thread: the system hands out pages to several threads
// at once, where one thread waits for every page in turn.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace verdan {

// How many parts `size` units of work make, one per `unitsPerPart` units:
// at least one, at most one per core and never more than eight.
int PartCount(std::size_t size, std::size_t unitsPerPart);

// Part `part` of `size` units cut into `parts` parts as equal as they come.
struct PartRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};
PartRange PartOf(std::size_t size, int part, int parts);

// Runs work(0) .. work(parts - 1) (nothing for no parts) on `threads`
// threads, the calling thread one of them, each taking the next part not
// yet taken until none is left: parts of unequal work still keep every
// thread busy. Returns when all are done; what a part throws is thrown
// again here (the lowest part's). When no thread can be started, the
// calling thread takes every part.
void RunParts(int parts, const std::function<void(int part)>& work, int threads);
// One thread a part.
inline void RunParts(int parts, const std::function<void(int part)>& work) { RunParts(parts, work, parts); }

// Work on a thread of its own, started at once. Wait() waits for it and
// throws again what it threw; a BackgroundWork that goes waits for its work.
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<void()> work);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    void Wait();

private:
    std::function<void()> work_;
    std::exception_ptr failure_;
    std::thread thread_;
};

// Work handed to a few threads as it comes. At most `backlog` items wait,
// so a producer that runs ahead of the threads waits instead of holding
// every item. With no threads, Add does the work itself.
class WorkQueue {
public:
    WorkQueue(int threads, int backlog);
    ~WorkQueue();  // waits for the work handed in
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // Waits while the backlog is full. Throws what earlier work threw (the
    // first failure); no work is taken after a failure.
    void Add(std::function<void()> work);
    // Waits until every item is done; throws the first failure.
    void Wait();

private:
    void TakeWork();
    void ThrowFailure();

    std::mutex mutex_;
    std::condition_variable workAdded_;
    std::condition_variable workTaken_;
    std::deque<std::function<void()>> waiting_;
    std::size_t backlog_;
    int busy_ = 0;
    bool closing_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

}  // namespace verdan
