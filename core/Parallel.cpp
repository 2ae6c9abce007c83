#include "core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <utility>
#include <vector>

namespace verdan {
namespace {

constexpr int kMaxParts = 8;

// Runs `work`, keeping what it throws in `failure`.
void Catching(const std::function<void()>& work, std::exception_ptr& failure) {
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
}

}  // namespace

int PartCount(std::size_t size, std::size_t unitsPerPart) {
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const std::size_t wanted = size / std::max<std::size_t>(unitsPerPart, 1);
    return static_cast<int>(std::clamp<std::size_t>(wanted, 1, static_cast<std::size_t>(std::min(cores, kMaxParts))));
}

PartRange PartOf(std::size_t size, int part, int parts) {
    const auto n = static_cast<std::size_t>(parts);
    const auto k = static_cast<std::size_t>(part);
    return {size / n * k + std::min(k, size % n), size / n * (k + 1) + std::min(k + 1, size % n)};
}

void RunParts(int parts, const std::function<void(int part)>& work, int threads) {
    if (parts <= 0) return;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
    std::atomic<int> next = 0;
    const auto takeParts = [&] {
        for (int part = next++; part < parts; part = next++) Catching([&] { work(part); }, failures[part]);
    };
    std::vector<std::thread> helpers;
    try {
        for (int i = 1; i < std::min(threads, parts); ++i) helpers.emplace_back(takeParts);
    } catch (const std::system_error&) {
        // fewer threads: the parts are taken by those there are
    }
    takeParts();
    for (std::thread& helper : helpers) helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

BackgroundWork::BackgroundWork(std::function<void()> work) : work_(std::move(work)) {
    try {
        thread_ = std::thread([this] { Catching(work_, failure_); });
    } catch (const std::system_error&) {
        Catching(work_, failure_);  // no thread to be had: the work is done now
    }
}

BackgroundWork::~BackgroundWork() {
    if (thread_.joinable()) thread_.join();
}

void BackgroundWork::Wait() {
    if (thread_.joinable()) thread_.join();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

WorkQueue::WorkQueue(int threads, int backlog) : backlog_(static_cast<std::size_t>(std::max(backlog, 1))) {
    try {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { TakeWork(); });
    } catch (const std::system_error&) {
        // fewer threads; with none the work is done by Add
    }
}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    workAdded_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkQueue::Add(std::function<void()> work) {
    if (threads_.empty()) {
        ThrowFailure();
        Catching(work, failure_);
        ThrowFailure();
        return;
    }
    std::unique_lock lock(mutex_);
    workTaken_.wait(lock, [&] { return waiting_.size() < backlog_ || failure_; });
    if (failure_) std::rethrow_exception(failure_);
    waiting_.push_back(std::move(work));
    workAdded_.notify_one();
}

void WorkQueue::Wait() {
    std::unique_lock lock(mutex_);
    workTaken_.wait(lock, [&] { return (waiting_.empty() && busy_ == 0) || failure_; });
    if (failure_) std::rethrow_exception(failure_);
}

void WorkQueue::ThrowFailure() {
    if (failure_) std::rethrow_exception(failure_);
}

void WorkQueue::TakeWork() {
    std::unique_lock lock(mutex_);
    for (;;) {
        workAdded_.wait(lock, [&] { return !waiting_.empty() || closing_; });
        if (waiting_.empty() || failure_) return;
        std::function<void()> work = std::move(waiting_.front());
        waiting_.pop_front();
        ++busy_;
        lock.unlock();
        std::exception_ptr failure;
        Catching(work, failure);
        lock.lock();
        --busy_;
        if (failure && !failure_) failure_ = failure;
        workTaken_.notify_all();
    }
}

}  // namespace verdan
