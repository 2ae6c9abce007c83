#pragma once
// The records of one section as the importer collects them from its
// sources, and the tally of what it kept and dropped.
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "core/WordBase.h"

namespace verdan::import {

struct ImportReport {
    std::map<std::string, int> dropped;  // reason (UTF-8) -> how many
    void Drop(const std::string& reason, int count = 1) {
        if (count > 0) dropped[reason] += count;
    }
    int DroppedTotal() const;
};

// Words in byte order of their cp1251 codes, shorter words first.
struct ByLengthThenCode {
    bool operator()(const std::string& a, const std::string& b) const;
};

class SectionBuilder {
public:
    // Adds the record of a valid answer; false, keeping the first record,
    // when the answer is there already.
    bool Add(const std::string& answer, const std::string& question);
    bool Contains(const std::string& answer) const { return records_.contains(answer); }
    // The answer of `length` letters whose question is `question` (compared
    // by ClueKey), or null.
    const std::string* AnswerWithQuestion(size_t length, std::string_view question) const;

    // Grouped by length 2..9, each group in ordinal cp1251 order.
    SectionFile Build() const;

private:
    std::map<std::string, std::string, ByLengthThenCode> records_;
    std::map<std::pair<size_t, std::string>, std::string> answerOfQuestion_;  // (length, ClueKey) -> answer
};

// "N записей" with the count of each length, then the dropped ones by reason.
void PrintReport(std::ostream& out, const SectionFile& section, const ImportReport& report);

}  // namespace verdan::import
