#include "tools/section-import/ThesaurusImport.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "tools/section-import/ImportRules.h"

namespace verdan::import {
namespace {

constexpr size_t kMaxClueTerms = 3;
constexpr size_t kMaxClueLength = 60;
constexpr std::string_view kClueSeparator = ", ";

bool IsPhrase(const std::string& term) { return term.find(' ') != std::string::npos; }

// A term with a usage label such as "(прост.)" or "(бранн.)": no clue.
bool IsLabelled(const std::string& term) { return term.find('(') != std::string::npos; }

// Two terms that would say the same twice in one question.
bool SameTerm(const std::string& a, const std::string& b) {
    return IsPhrase(a) || IsPhrase(b) ? FoldLower(a) == FoldLower(b) : SharesStem(a, b);
}

struct Candidate {
    std::string answer;
    std::string word;  // the thesaurus spelling first met
    std::vector<std::string> synonyms;
};

// Every answer of the thesaurus in order of first appearance, with the terms
// that may clue it: its own entry's terms first, then for each entry that
// lists it the headword and the other terms of that meaning, the shortest
// (most specific) meanings first. Excluded words are neither answers nor clues.
class CandidateList {
public:
    CandidateList(const std::vector<ThesaurusEntry>& entries, const WordSet& excluded) : excluded_(excluded) {
        for (const auto& entry : entries)
            if (auto* c = Find(entry.headword))
                for (const auto& meaning : entry.meanings)
                    if (IsSynonymMeaning(meaning)) Append(*c, meaning.terms, entry.headword);
        std::vector<std::vector<Listing>> listings(candidates_.size());
        for (const auto& entry : entries)
            for (const auto& meaning : entry.meanings)
                if (IsSynonymMeaning(meaning))
                    for (const auto& term : meaning.terms)
                        if (auto* c = Find(term)) {
                            listings.resize(candidates_.size());
                            listings[c - candidates_.data()].push_back({&entry.headword, &meaning.terms, &term});
                        }
        for (size_t i = 0; i < candidates_.size(); ++i) {
            std::stable_sort(listings[i].begin(), listings[i].end(),
                             [](const Listing& a, const Listing& b) { return a.terms->size() < b.terms->size(); });
            for (const Listing& l : listings[i]) {
                Append(candidates_[i], {*l.headword}, *l.term);
                Append(candidates_[i], *l.terms, *l.term);
            }
        }
    }

    const std::vector<Candidate>& candidates() const { return candidates_; }
    int rejectedCount() const { return static_cast<int>(rejected_.size()); }
    int excludedCount() const { return static_cast<int>(excludedMet_.size()); }

private:
    // A meaning of another entry that lists the candidate as `term`.
    struct Listing {
        const std::string* headword;
        const std::vector<std::string>* terms;
        const std::string* term;
    };

    bool IsExcluded(std::string_view word) const { return excluded_.contains(FoldLower(word)); }

    Candidate* Find(const std::string& term) {
        const std::string word(TrimBlanks(term));
        const std::string answer = AnswerOf(word);
        if (answer.empty()) {
            rejected_.insert(FoldLower(word));
            return nullptr;
        }
        if (IsExcluded(word)) {
            excludedMet_.insert(answer);
            return nullptr;
        }
        const auto [it, fresh] = index_.emplace(answer, candidates_.size());
        if (fresh) candidates_.push_back({answer, word, {}});
        return &candidates_[it->second];
    }

    void Append(Candidate& c, const std::vector<std::string>& terms, const std::string& except) const {
        for (const auto& term : terms)
            if (term != except && !IsExcluded(TrimBlanks(term))) c.synonyms.emplace_back(TrimBlanks(term));
    }

    const WordSet& excluded_;
    std::vector<Candidate> candidates_;
    std::unordered_map<std::string, size_t> index_;
    std::set<std::string> rejected_;
    std::set<std::string> excludedMet_;
};

}  // namespace

std::string ChooseClue(const std::string& answer, const std::vector<std::string>& synonyms) {
    std::vector<std::string> chosen;
    size_t length = 0;
    for (const auto& term : synonyms) {
        if (!IsCleanClue(term) || IsLabelled(term) || PhraseSharesStem(answer, term)) continue;
        if (std::any_of(chosen.begin(), chosen.end(), [&](const auto& c) { return SameTerm(c, term); })) continue;
        const size_t added = term.size() + (chosen.empty() ? 0 : kClueSeparator.size());
        if (length + added > kMaxClueLength) continue;
        chosen.push_back(term);
        length += added;
        if (chosen.size() == kMaxClueTerms) break;
    }
    std::string clue;
    for (const auto& term : chosen) clue += (clue.empty() ? "" : std::string(kClueSeparator)) + term;
    return CapitalizeFirst(clue);
}

bool IsNounBySynonyms(const std::string& word, const std::vector<std::string>& synonyms, const SpellDictionary& dictionary) {
    const WordKind kind = dictionary.KindOf(word);
    if (kind != WordKind::Unknown) return kind == WordKind::Noun;
    int nouns = 0;
    int words = 0;
    for (const auto& term : synonyms) {
        if (IsPhrase(term)) continue;
        ++words;
        nouns += dictionary.KindOf(term) == WordKind::Noun;
    }
    return 2 * nouns > words;
}

void ImportThesaurus(const std::vector<ThesaurusEntry>& entries, const ThesaurusImportOptions& options,
                     SectionBuilder& section, ImportReport& report) {
    const CandidateList list(entries, options.excluded);
    report.Drop("тезаурус: не слово из 2–9 русских букв", list.rejectedCount());
    report.Drop("тезаурус: исключённое слово", list.excludedCount());
    for (const auto& c : list.candidates()) {
        if (options.dictionary && !options.dictionary->IsEntry(c.word) && options.dictionary->Knows(c.word)) {
            report.Drop("тезаурус: не начальная форма слова");
            continue;
        }
        if (options.dictionary && options.nounsOnly && !IsNounBySynonyms(c.word, c.synonyms, *options.dictionary)) {
            report.Drop("тезаурус: не существительное");
            continue;
        }
        const std::string clue = ChooseClue(c.answer, c.synonyms);
        if (clue.empty()) report.Drop("тезаурус: нет синонима без общего корня");
        else if (section.Contains(c.answer)) report.Drop("тезаурус: слово уже есть в разделе");
        else if (section.AnswerWithQuestion(c.answer.size(), clue)) report.Drop("тезаурус: вопрос уже у слова той же длины");
        else section.Add(c.answer, clue);
    }
}

}  // namespace verdan::import
