#include "tools/section-import/ListImport.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/Cp1251.h"
#include "core/TextFile.h"
#include "tools/section-import/ImportRules.h"
#include "tools/section-import/TextEncoding.h"

namespace verdan::import {
namespace {

struct LineProblem {
    explicit LineProblem(std::string why, std::string what = {}) : reason(std::move(why)), detail(std::move(what)) {}
    std::string reason;  // as the report tallies it
    std::string detail;  // what the reason names on this line, if anything
};

// Why a line breaks a rule of the word lists, or nothing when it keeps them.
std::optional<LineProblem> RuleProblem(std::string_view word, std::string_view clue, const std::string& answer,
                                       const ListChecks& checks) {
    if (answer.empty()) return LineProblem{"не слово из 2–9 русских букв"};
    if (checks.IsExcluded(word)) return LineProblem{"исключённое слово"};
    if (!IsCleanClue(clue)) return LineProblem{"вопрос пуст или содержит табуляцию, «?» или «*»"};
    const auto words = WordsOf(clue);
    if (words.empty()) return LineProblem{"в вопросе нет ни одного русского слова"};
    for (const std::string_view w : words)
        if (checks.IsExcluded(w)) return LineProblem{"вопрос содержит исключённое слово", Cp1251ToUtf8(w)};
    if (PhraseSharesStem(answer, clue)) return LineProblem{"вопрос содержит корень ответа"};
    if (!checks.IsNounOrName(word))
        return LineProblem{checks.dictionary.Knows(word) ? "не существительное и не имя" : "слова нет в словаре"};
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

bool ListChecks::IsNounOrName(std::string_view word) const {
    return dictionary.IsNounOrName(word) || accepted.contains(FoldLower(word));
}

bool ListChecks::IsExcluded(std::string_view word) const {
    if (excluded.contains(FoldLower(word))) return true;
    // A word that is an entry of its own is not a form of another ("сук" is no "сука").
    if (dictionary.IsEntry(word)) return false;
    return std::ranges::any_of(dictionary.EntriesOf(word), [&](const std::string& e) { return excluded.contains(e); });
}

WordSet ReadWordSet(const std::filesystem::path& file) {
    WordSet words;
    for (const auto& [number, line] : TextLines(file)) words.insert(FoldLower(TrimBlanks(line)));
    return words;
}

int ImportWordList(const std::filesystem::path& file, const ListChecks& checks, SectionBuilder& section,
                   ImportReport& report, std::ostream& problems) {
    int brokenLines = 0;
    WordSet ownAnswers;
    for (const auto& [number, text] : TextLines(file)) {
        const std::string_view line = text;
        const size_t tab = line.find('\t');
        const std::string_view word = TrimBlanks(line.substr(0, tab));
        const std::string_view clue = tab == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(tab + 1));
        const std::string answer = AnswerOf(word);
        auto problem = RuleProblem(word, clue, answer, checks);
        if (!problem && section.Contains(answer)) {
            if (!ownAnswers.contains(answer)) {
                report.Drop("список: слово уже взято из прежнего списка");
                continue;
            }
            problem = LineProblem{"слово повторяется в списке"};
        }
        if (const std::string* other = problem ? nullptr : section.AnswerWithQuestion(answer.size(), clue))
            problem = LineProblem{"тот же вопрос у слова той же длины", Cp1251ToUtf8(*other)};
        if (problem) {
            problems << DisplayPath(file) << ':' << number << ": " << problem->reason
                     << (problem->detail.empty() ? "" : " (" + problem->detail + ")") << ": " << Cp1251ToUtf8(line)
                     << '\n';
            report.Drop("список: " + problem->reason);
            ++brokenLines;
            continue;
        }
        section.Add(answer, std::string(clue));
        ownAnswers.insert(answer);
    }
    return brokenLines;
}

}  // namespace verdan::import
