// The reader of "Def.txt" either refuses the file or gives exactly its four
// lines, none holding a line end.
#include <cstdlib>

#include "core/ClueList.h"
#include "core/Errors.h"
#include "fuzz/FuzzFile.h"

using namespace verdan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto file = fuzz::WriteScratch("Def.txt", fuzz::AsText(data, size));
    try {
        const auto lines = ReadDefLines(file, fuzz::kLimits);
        if (lines.size() != kDefLineCount) std::abort();
        for (const auto& line : lines)
            if (line.find_first_of("\r\n") != std::string::npos) std::abort();
    } catch (const UserError&) {
    }
    return 0;
}
