#include "core/RecordList.h"

#include <algorithm>

#include "core/Parallel.h"
#include "core/TextFile.h"

namespace verdan {
namespace {

// The first place at or after `at` where a line starts (or the text's end):
// the text is cut there for the threads, so that no line is cut.
std::size_t NextLineStart(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return std::min(at, text.size());
    const char before = text[at - 1];
    if (before == '\n' || (before == '\r' && text[at] != '\n')) return at;
    const std::size_t end = at + FindLineEnd(text.substr(at));
    return end == text.size() ? end : AfterLineEnd(text, end);
}

}  // namespace

// The lines are counted part by part first, so that each part knows where
// its records go; then each part writes the ends of its own records.
RecordList::RecordList(std::string_view text, std::size_t first, std::size_t count, std::size_t bytesPerThread)
    : text_(text.data()), size_(static_cast<std::uint32_t>(text.size())), first_(static_cast<std::uint32_t>(first)) {
    const std::string_view body = text.substr(first);
    const int parts = PartCount(body.size(), bytesPerThread);
    std::vector<std::size_t> cuts(static_cast<std::size_t>(parts) + 1, body.size());
    for (int part = 0; part < parts; ++part) cuts[part] = NextLineStart(body, PartOf(body.size(), part, parts).begin);
    const auto partText = [&](int part) { return body.substr(cuts[part], cuts[part + 1] - cuts[part]); };

    std::vector<std::size_t> before(cuts.size(), 0);  // the lines before each part
    RunParts(parts, [&](int part) { before[part + 1] = CountLines(partText(part)); });
    for (int part = 0; part < parts; ++part) before[part + 1] += before[part];
    count_ = std::min(count, before.back());

    auto ends = std::make_shared_for_overwrite<std::uint32_t[]>(count_);
    RunParts(parts, [&](int part) {
        LineReader lines(partText(part));
        for (std::size_t i = before[part]; i < count_; ++i) {
            const auto line = lines.Next();
            if (!line) break;
            ends[i] = static_cast<std::uint32_t>(line->data() + line->size() - text.data());
        }
    });
    ends_ = std::move(ends);
}

RecordList::RecordList(std::string_view text, const std::vector<std::uint32_t>& ends)
    : text_(text.data()), size_(static_cast<std::uint32_t>(text.size())), count_(ends.size()) {
    auto shared = std::make_shared_for_overwrite<std::uint32_t[]>(count_);
    std::copy(ends.begin(), ends.end(), shared.get());
    ends_ = std::move(shared);
}

void RecordList::Take(std::size_t i) {
    if (taken_.empty()) taken_.assign(count_, false);
    taken_[i] = true;
}

void RecordList::clear() { *this = RecordList(); }

bool RecordList::operator==(const RecordList& other) const {
    return size() == other.size() && std::equal(begin(), end(), other.begin());
}

}  // namespace verdan
