#include "tools/section-import/Thesaurus.h"

#include <charconv>

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/TextFile.h"
#include "tools/section-import/TextEncoding.h"

namespace verdan::import {
namespace {

std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar; (bar = line.find('|', start)) != std::string_view::npos; start = bar + 1)
        fields.emplace_back(line.substr(start, bar - start));
    fields.emplace_back(line.substr(start));
    return fields;
}

[[noreturn]] void Refuse(const std::filesystem::path& file, size_t lineIndex, const std::string& what) {
    throw UserError("Файл " + DisplayPath(file) + " не является тезаурусом MyThes: строка " +
                    std::to_string(lineIndex + 1) + " — " + what + ".");
}

// N of a headword line "headword|N", or -1 when the line has no such count.
int MeaningCount(std::string_view line, std::string& headword) {
    const size_t bar = line.rfind('|');
    if (bar == std::string_view::npos || bar == 0) return -1;
    const std::string_view digits = line.substr(bar + 1);
    int n = -1;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size() || n < 0) return -1;
    headword = std::string(line.substr(0, bar));
    return n;
}

}  // namespace

std::vector<ThesaurusEntry> ReadThesaurus(const std::filesystem::path& file) {
    const std::string bytes = ReadFileBytes(file);
    const size_t firstEnd = bytes.find_first_of("\r\n");
    const std::string encoding = bytes.substr(0, firstEnd).substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    const auto lines = SplitLines(DecodeToCp1251(bytes, encoding, file));
    std::vector<ThesaurusEntry> entries;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        ThesaurusEntry entry;
        const int n = MeaningCount(lines[i], entry.headword);
        if (n < 0) Refuse(file, i, "ожидалось «слово|число значений»");
        for (int k = 0; k < n; ++k) {
            if (++i >= lines.size()) Refuse(file, i - 1, "файл оборван посреди статьи «" + Cp1251ToUtf8(entry.headword) + "»");
            auto fields = SplitFields(lines[i]);
            ThesaurusMeaning meaning{fields.front(), {}};
            meaning.terms.assign(std::make_move_iterator(fields.begin() + 1), std::make_move_iterator(fields.end()));
            entry.meanings.push_back(std::move(meaning));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool IsSynonymMeaning(const ThesaurusMeaning& meaning) {
    static const std::string antonym = Utf8ToCp1251("антоним").bytes;
    static const std::string related = Utf8ToCp1251("связанный").bytes;
    return meaning.label.find(antonym) == std::string::npos && meaning.label.find(related) == std::string::npos;
}

}  // namespace verdan::import
