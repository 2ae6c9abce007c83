#pragma once
// Section files made up for a test, in the format the readers take.
#include <cstdint>
#include <string>
#include <vector>

#include "core/TextFile.h"
#include "core/WordBase.h"
#include "tests/support/TempDir.h"

namespace verdan::test {

// A section file with the records in length order.
inline std::string SectionBytes(const std::vector<std::string>& records) {
    TBaseIndex index{};
    for (const auto& r : records) ++BaseIndexAt(index, static_cast<int>(RecordWord(r).size())).count;
    std::vector<std::string> lines = {std::to_string(records.size()), FormatBaseHeader(index), ""};
    lines.insert(lines.end(), records.begin(), records.end());
    return JoinLines(lines, false);
}

// `perLength` made-up words of each length 2..9, none with a letter the fill
// keeps off shared cells, so that the seed decides the fill.
inline std::string LargeSection(int perLength) {
    const std::string letters = Cp("АБВГДЕИКЛМНОПРСТУ");
    std::uint32_t state = 12345;
    std::vector<std::string> records;
    for (int length = kMinWord; length <= kMaxWord; ++length)
        for (int n = 0; n < perLength; ++n) {
            std::string word;
            for (int i = 0; i < length; ++i) {
                state = state * 1103515245u + 12345u;
                word += letters[(state >> 16) % letters.size()];
            }
            records.push_back(word + "\t\t" + Cp("Вопрос ") + std::to_string(records.size()));
        }
    return SectionBytes(records);
}

}  // namespace verdan::test
