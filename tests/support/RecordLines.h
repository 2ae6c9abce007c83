#pragma once
// A section's record lines as strings, to compare with expected lines.
#include <string>
#include <vector>

#include "core/WordBase.h"

namespace verdan::test {

inline std::vector<std::string> RecordLines(const SectionFile& section) {
    return {section.records.begin(), section.records.end()};
}

}  // namespace verdan::test
