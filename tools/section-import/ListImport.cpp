#include "tools/section-import/ListImport.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/Cp1251.h"
#include "core/TextFile.h"
#include "tools/section-import/EditorRules.h"
#include "tools/section-import/ImportRules.h"
#include "tools/section-import/TextEncoding.h"

namespace verdan::import {
namespace {

struct LineProblem {
    explicit LineProblem(std::string why, std::string what = {}, bool editor = false)
        : reason(std::move(why)), detail(std::move(what)), editorRule(editor) {}
    std::string reason;  // as the report tallies it
    std::string detail;  // what the reason names on this line, if anything
    bool editorRule;     // one of the editor's rules rather than the section's own
};

// The columns of a list line.
struct ListLine {
    std::string_view word;
    std::string_view clue;
    std::string_view shortClue;
    LineMarks marks;
};

ListLine SplitListLine(std::string_view line) {
    std::string_view columns[4];
    for (auto& column : columns) {
        const size_t tab = line.find('\t');
        column = TrimBlanks(line.substr(0, tab));
        line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    }
    ListLine out{columns[0], columns[1], columns[2], ParseMarks(columns[3])};
    if (!line.empty() && out.marks.unknown.empty()) out.marks.unknown = TrimBlanks(line);  // a fifth column
    return out;
}

std::optional<std::string_view> ExcludedWordOf(std::string_view text, const ListChecks& checks) {
    for (const std::string_view w : WordsOf(text))
        if (checks.IsExcluded(w)) return w;
    return std::nullopt;
}

// Why a line breaks a rule of the word lists, or nothing when it keeps them.
std::optional<LineProblem> RuleProblem(const ListLine& line, const std::string& answer, const ListChecks& checks) {
    if (answer.empty()) return LineProblem{"не слово из 2–9 русских букв"};
    if (checks.IsExcluded(line.word)) return LineProblem{"исключённое слово"};
    if (!IsCleanClue(line.clue)) return LineProblem{"вопрос пуст или содержит табуляцию, «?» или «*»"};
    if (WordsOf(line.clue).empty()) return LineProblem{"в вопросе нет ни одного русского слова"};
    if (const auto w = ExcludedWordOf(line.clue, checks))
        return LineProblem{"вопрос содержит исключённое слово", Cp1251ToUtf8(*w)};
    if (PhraseSharesStem(answer, line.clue)) return LineProblem{"вопрос содержит корень ответа"};
    if (!checks.IsNounOrName(line.word))
        return LineProblem{checks.dictionary.Knows(line.word) ? "не существительное и не имя" : "слова нет в словаре"};
    return std::nullopt;
}

std::optional<std::string> FillInProblem(const ListLine& line) {
    if (!IsFillIn(line.clue)) {
        if (HasUnmarkedGap(line.clue)) return "вставка без «…»: одно прилагательное перед « — »";
        if (line.marks.formChecked) return "пометка «форма» у вопроса без вставки";
        return std::nullopt;
    }
    if (auto style = FillInStyleProblem(line.clue)) return style;
    if (!line.marks.formChecked && FillInFormNeedsCheck(line.clue))
        return "вставка: форма ответа не проверена (пометка «форма»)";
    return std::nullopt;
}

std::optional<std::string> ShortClueRuleProblem(const ListLine& line, const std::string& answer,
                                                const ListChecks& checks) {
    if (auto problem = ShortClueProblem(line.shortClue)) return problem;
    if (PhraseSharesRoot(answer, line.shortClue)) return "короткий вопрос содержит корень ответа";
    if (ExcludedWordOf(line.shortClue, checks)) return "короткий вопрос содержит исключённое слово";
    return std::nullopt;
}

// Why a line breaks a rule of the editor's, or nothing.
std::optional<std::string> EditorProblem(const ListLine& line, const std::string& answer, const ListChecks& checks) {
    if (!line.marks.unknown.empty()) return "неизвестная пометка «" + Cp1251ToUtf8(line.marks.unknown) + "»";
    if (PhraseSharesRoot(answer, line.clue))
        return "вопрос содержит корень ответа: второй корень, чередование, приставки";
    if (SpellsAbbreviation(answer, line.clue)) return "вопрос расшифровывает сокращение";
    if (checks.dictionary.IsAbbreviation(line.word) && !checks.abbreviations.contains(FoldLower(line.word)))
        return "сокращение не из списка принятых";
    if (HasUsageLabel(line.clue)) return "помета в скобках";
    if (auto fillIn = FillInProblem(line)) return fillIn;
    if (IsOneWordClue(line.clue) != line.marks.oneWord)
        return line.marks.oneWord ? "пометка «одно» у вопроса из нескольких слов"
                                  : "вопрос из одного слова (пометка «одно»)";
    return ShortClueRuleProblem(line, answer, checks);
}

// The share of a list's records whose one-word question is accepted.
constexpr int kMaxOneWordPercent = 3;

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
    const std::string folded = FoldLower(word);
    return dictionary.IsNounOrName(word) || accepted.contains(folded) || abbreviations.contains(folded);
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

namespace {

void Name(std::ostream& problems, const std::filesystem::path& file, size_t number, const LineProblem& problem,
          bool kept, std::string_view line) {
    problems << DisplayPath(file) << ':' << number << ": " << (kept ? "замечание: " : "") << problem.reason
             << (problem.detail.empty() ? "" : " (" + problem.detail + ")") << ": " << Cp1251ToUtf8(line) << '\n';
}

}  // namespace

int ImportWordList(const std::filesystem::path& file, const ListChecks& checks, SectionBuilder& section,
                   ImportReport& report, std::ostream& problems) {
    int brokenLines = 0;
    int records = 0;
    int oneWord = 0;
    WordSet ownAnswers;
    for (const auto& [number, text] : TextLines(file)) {
        const ListLine line = SplitListLine(text);
        const std::string answer = AnswerOf(line.word);
        auto problem = RuleProblem(line, answer, checks);
        if (!problem && section.Contains(answer)) {
            if (!ownAnswers.contains(answer)) {
                report.Drop("список: слово уже взято из прежнего списка");
                continue;
            }
            problem = LineProblem{"слово повторяется в списке"};
        }
        if (const std::string* other = problem ? nullptr : section.AnswerWithQuestion(answer.size(), line.clue))
            problem = LineProblem{"тот же вопрос у слова той же длины", Cp1251ToUtf8(*other)};
        if (!problem)
            if (auto editor = EditorProblem(line, answer, checks)) problem = LineProblem{std::move(*editor), {}, true};
        const bool kept = !problem || (problem->editorRule && checks.editorRulesReported);
        if (problem) {
            Name(problems, file, number, *problem, kept, text);
            report.Drop(std::string(kept ? "замечание: " : "список: ") + problem->reason);
        }
        if (!kept) {
            ++brokenLines;
            continue;
        }
        section.Add(answer, std::string(line.clue));
        ownAnswers.insert(answer);
        ++records;
        oneWord += line.marks.oneWord ? 1 : 0;
    }
    if (oneWord * 100 > records * kMaxOneWordPercent) {
        problems << DisplayPath(file) << ": " << (checks.editorRulesReported ? "замечание: " : "")
                 << "пометка «одно» у " << oneWord << " записей из " << records << ", больше " << kMaxOneWordPercent
                 << " %\n";
        if (!checks.editorRulesReported) ++brokenLines;
    }
    return brokenLines;
}

}  // namespace verdan::import
