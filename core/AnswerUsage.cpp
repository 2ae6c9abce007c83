/*
 * Reads the answers out of filled grids and keeps a running count of each, from which it derives
 * the words the next crossword should avoid. Add raises the counts and AvoidFor only reads them,
 * so a crossword has no effect until its answers are added. Each word length is judged separately.
 */
#include "core/AnswerUsage.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/Fill.h"

namespace verdan {

std::vector<std::string> FilledAnswers(const Grid& grid, const SlotList& slotList) {
    std::vector<std::string> answers;
    for (int i = 1; i < slotList.SlotCount; ++i) {
        std::string word = SlotPattern(grid, slotList.Slots[i]);
        if (word.find('*') == std::string::npos) answers.push_back(std::move(word));
    }
    return answers;
}

std::vector<std::string> FilledAnswers(const LoadedProject& project) {
    Grid grid = project.grid;
    PlaceProjectLetters(project.cells, grid);
    SlotList slotList;
    ExtractSlots(grid, slotList);
    return FilledAnswers(grid, slotList);
}

int AnswerUsage::Add(const std::vector<std::string>& answers) {
    int repeated = 0;
    // An answer listed twice in one call counts too: a new word given twice returns 1.
    for (const std::string& answer : answers)
        if (counts_[answer]++ > 0) ++repeated;
    return repeated;
}

std::unordered_set<std::string> AnswerUsage::AvoidFor(const SectionFile& section) const {
    // The least count of each length over the section's answers (0 while one is unused).
    std::array<int, kMaxWord + 1> least;
    least.fill(INT_MAX);
    for (const std::string_view line : section.records) {
        const std::string_view word = RecordWord(line);
        if (word.size() < kMinWord || word.size() > kMaxWord) continue;
        int& fewest = least[word.size()];
        if (fewest == 0) continue;
        const auto used = counts_.find(std::string(word));
        fewest = std::min(fewest, used == counts_.end() ? 0 : used->second);
    }
    std::unordered_set<std::string> avoid;
    for (const auto& [answer, count] : counts_) {
        const bool ofSectionLength = answer.size() >= kMinWord && answer.size() <= kMaxWord;
        // INT_MAX means the section has no word of this length, so every counted answer of it is
        // avoided. With counts 2, 1 and 1 the least is 1, and only the first word is avoided.
        const int fewest = ofSectionLength && least[answer.size()] != INT_MAX ? least[answer.size()] : 0;
        if (count > fewest) avoid.insert(answer);
    }
    return avoid;
}

}  // namespace verdan
