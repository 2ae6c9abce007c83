// The section reader either refuses a file or yields records that its
// BaseIndex describes exactly; ReadBaseHeader never reads past its line.
#include <cstdlib>

#include "core/Errors.h"
#include "core/WordBase.h"
#include "fuzz/FuzzFile.h"

using namespace verdan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto file = fuzz::WriteScratch("section.bs", fuzz::AsText(data, size));
    TBaseIndex header{};
    try {
        ReadBaseHeader(file, header, fuzz::kLimits);
    } catch (const UserError&) {
    }
    try {
        const SectionFile section = ReadSectionFile(file, fuzz::kLimits);
        long long next = 0;
        for (int L = kMinWord; L <= kMaxWord; ++L) {
            const auto& e = BaseIndexAt(section.BaseIndex, L);
            if (e.count < 0 || e.start != next) std::abort();
            next += e.count;
        }
        if (next != static_cast<long long>(section.records.size())) std::abort();
    } catch (const UserError&) {
    }
    return 0;
}
