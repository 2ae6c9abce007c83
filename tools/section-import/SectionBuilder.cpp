#include "tools/section-import/SectionBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "tools/section-import/ImportRules.h"

namespace verdan::import {

int ImportReport::DroppedTotal() const {
    int total = 0;
    for (const auto& [reason, count] : dropped) total += count;
    return total;
}

bool ByLengthThenCode::operator()(const std::string& a, const std::string& b) const {
    if (a.size() != b.size()) return a.size() < b.size();
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

bool SectionBuilder::Add(const std::string& answer, const std::string& question) {
    if (AnswerOf(answer) != answer || !IsCleanClue(question)) throw std::invalid_argument("not a section record");
    if (!records_.emplace(answer, question).second) return false;
    answerOfQuestion_.emplace(std::pair(answer.size(), ClueKey(question)), answer);
    return true;
}

const std::string* SectionBuilder::AnswerWithQuestion(size_t length, std::string_view question) const {
    const auto it = answerOfQuestion_.find(std::pair(length, ClueKey(question)));
    return it == answerOfQuestion_.end() ? nullptr : &it->second;
}

SectionFile SectionBuilder::Build() const {
    TBaseIndex index{};
    std::vector<std::string> lines;
    std::int32_t start = 0;
    for (const auto& [word, question] : records_) {
        ++BaseIndexAt(index, static_cast<int>(word.size())).count;
        lines.push_back(JoinRecordLine(word, question));
    }
    for (int length = kMinWord; length <= kMaxWord; ++length) {
        auto& entry = BaseIndexAt(index, length);
        entry.start = start;
        start += entry.count;
    }
    return SectionFile(index, lines);
}

void PrintReport(std::ostream& out, const SectionFile& section, const ImportReport& report) {
    out << "Записано записей: " << section.records.size() << "\n  по длине:";
    for (int length = kMinWord; length <= kMaxWord; ++length)
        out << ' ' << length << " — " << BaseIndexAt(section.BaseIndex, length).count
            << (length < kMaxWord ? "," : "\n");
    out << "Отброшено: " << report.DroppedTotal() << '\n';
    for (const auto& [reason, count] : report.dropped) out << "  " << reason << ": " << count << '\n';
}

}  // namespace verdan::import
