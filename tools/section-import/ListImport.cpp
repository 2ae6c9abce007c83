#include "tools/section-import/ListImport.h"

#include <optional>

#include "core/Cp1251.h"
#include "core/TextFile.h"
#include "tools/section-import/ImportRules.h"
#include "tools/section-import/TextEncoding.h"

namespace verdan::import {
namespace {

// Why a line cannot become a record, or nothing when it can.
std::optional<std::string> LineProblem(std::string_view word, std::string_view clue, const std::string& answer,
                                       const KnownWordTest& isKnown, const WordSet& excluded,
                                       const SectionBuilder& section) {
    if (answer.empty()) return "не слово из 2–9 русских букв";
    if (excluded.contains(FoldLower(word))) return "исключённое слово";
    if (!IsCleanClue(clue)) return "вопрос пуст или содержит табуляцию, «?» или «*»";
    if (PhraseSharesStem(answer, clue)) return "вопрос содержит корень ответа";
    if (!isKnown(word)) return "слова нет ни в словаре, ни в тезаурусе";
    if (section.Contains(answer)) return "слово уже есть в разделе";
    return std::nullopt;
}

// The lines of a UTF-8 source that carry text: no blank or "#" comment line.
std::vector<std::pair<size_t, std::string>> TextLines(const std::filesystem::path& file) {
    std::vector<std::pair<size_t, std::string>> out;
    const auto lines = SplitLines(DecodeToCp1251(ReadFileBytes(file), "UTF-8", file));
    for (size_t i = 0; i < lines.size(); ++i)
        if (!TrimBlanks(lines[i]).empty() && !lines[i].starts_with('#')) out.emplace_back(i + 1, lines[i]);
    return out;
}

}  // namespace

WordSet ReadWordSet(const std::filesystem::path& file) {
    WordSet words;
    for (const auto& [number, line] : TextLines(file)) words.insert(FoldLower(TrimBlanks(line)));
    return words;
}

int ImportWordList(const std::filesystem::path& file, const KnownWordTest& isKnown, const WordSet& excluded,
                   SectionBuilder& section, ImportReport& report, std::ostream& problems) {
    int droppedLines = 0;
    for (const auto& [number, text] : TextLines(file)) {
        const std::string_view line = text;
        const size_t tab = line.find('\t');
        const std::string_view word = TrimBlanks(line.substr(0, tab));
        const std::string_view clue = tab == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(tab + 1));
        const std::string answer = AnswerOf(word);
        if (const auto problem = LineProblem(word, clue, answer, isKnown, excluded, section)) {
            problems << DisplayPath(file) << ':' << number << ": " << *problem << ": " << Cp1251ToUtf8(line) << '\n';
            report.Drop("список: " + *problem);
            ++droppedLines;
            continue;
        }
        section.Add(answer, std::string(clue));
    }
    return droppedLines;
}

}  // namespace verdan::import
