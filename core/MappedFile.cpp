#include "core/MappedFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace verdan {
namespace {

// The live mappings as the signal handler sees them: slots that are taken
// and given back without locks, as a handler cannot wait for one.
struct MappingSlot {
    std::atomic<std::uintptr_t> begin{0};  // 0: free
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> lostPages{false};
};
std::array<MappingSlot, 64> gMappings;
struct sigaction gPreviousHandling {};
std::uintptr_t gPageSize = 4096;

// What the signal does without us.
void PassOn(int signal, siginfo_t* info, void* context) {
    if ((gPreviousHandling.sa_flags & SA_SIGINFO) != 0) {
        gPreviousHandling.sa_sigaction(signal, info, context);
    } else if (gPreviousHandling.sa_handler != SIG_DFL && gPreviousHandling.sa_handler != SIG_IGN) {
        gPreviousHandling.sa_handler(signal);
    } else {
        // The default: the program ends, as it would have.
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigaction(SIGBUS, &standard, nullptr);
        raise(SIGBUS);
    }
}

void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (MappingSlot& slot : gMappings) {
        const std::uintptr_t begin = slot.begin.load(std::memory_order_acquire);
        if (begin == 0 || address < begin || address >= slot.end.load(std::memory_order_acquire)) continue;
        // mmap may be called in a signal handler.
        void* page = reinterpret_cast<void*>(address & ~(gPageSize - 1));
        if (mmap(page, gPageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) break;
        slot.lostPages.store(true, std::memory_order_release);
        return;
    }
    PassOn(signal, info, context);
}

void HandleBusErrorsOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        gPageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        struct sigaction handling {};
        handling.sa_sigaction = OnBusError;
        handling.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&handling.sa_mask);
        sigaction(SIGBUS, &handling, &gPreviousHandling);
    });
}

// -1 when every slot is taken.
int TakeSlot(const char* data, size_t size) {
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    for (size_t i = 0; i < gMappings.size(); ++i) {
        MappingSlot& slot = gMappings[i];
        std::uintptr_t free = 0;
        if (!slot.begin.compare_exchange_strong(free, begin, std::memory_order_acq_rel)) continue;
        slot.lostPages.store(false, std::memory_order_relaxed);
        slot.end.store(begin + size, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::unique_ptr<MappedFile> MappedFile::Map(const InputFile& in) {
    const auto size = static_cast<size_t>(in.Size());
    FileDescriptor fd(::fcntl(in.fd_.get(), F_DUPFD_CLOEXEC, 0));
    if (size == 0 || !fd.valid()) return nullptr;
    HandleBusErrorsOnce();
    // Not populated here: the readers' threads take the pages as they come
    // to them, several at a time, which is sooner than one thread mapping all.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto* data = static_cast<const char*>(mapped);
    const int slot = TakeSlot(data, size);
    if (slot < 0) {
        ::munmap(mapped, size);
        return nullptr;
    }
    return std::unique_ptr<MappedFile>(new MappedFile(in.file_, std::move(fd), data, size, slot));
}

MappedFile::MappedFile(std::filesystem::path file, FileDescriptor fd, const char* data, size_t size, int slot)
    : file_(std::move(file)), fd_(std::move(fd)), data_(data), size_(size), slot_(slot) {}

MappedFile::~MappedFile() {
    gMappings[slot_].begin.store(0, std::memory_order_release);
    ::munmap(const_cast<char*>(data_), size_);
}

bool MappedFile::Truncated() const {
    struct stat st {};
    return gMappings[slot_].lostPages.load(std::memory_order_acquire) || ::fstat(fd_.get(), &st) != 0 ||
           static_cast<std::uintmax_t>(st.st_size) < size_;
}

}  // namespace verdan
