// qxw-inputs: the inputs of qxw-compare.sh, written from the project's own
// readers and writers so that both programs get the same grids and words.
//   qxw-inputs words DIC SECTION WORDLIST [--without-restricted]
//   qxw-inputs lattice SIZE PERIOD STEP TEMPLATE
//   qxw-inputs woven SIZE LENGTH,LENGTH,... TEMPLATE
//   qxw-inputs densest TEMPLATE
//   qxw-inputs deck TEMPLATE DECK
#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/inputs/BenchInputs.h"
#include "core/Cp1251.h"
#include "core/EditorField.h"
#include "core/Errors.h"
#include "core/Slots.h"
#include "core/TemplateFile.h"
#include "core/WordBase.h"
#include "tests/support/LatticeTemplate.h"

namespace {

using namespace verdan;

// Every entry of the spelling dictionary of 2..9 lower-case Cyrillic
// letters, "ё" read as "е", in capitals, as cp1251: the words a user would
// take from it for a crossword list.
std::set<std::string> DictionaryWords(const char* dic, bool withoutRestricted) {
    std::ifstream in(dic);
    if (!in) throw UserError(std::string("cannot read ") + dic);
    std::set<std::string> words;
    std::string line;
    std::getline(in, line);  // the entry count
    while (std::getline(in, line)) {
        const std::string entry = line.substr(0, line.find('/'));
        const Cp1251Encoding cp = Utf8ToCp1251(entry);
        if (!cp.ok() || cp.bytes.size() < kMinWord || cp.bytes.size() > kMaxWord) continue;
        std::string word;
        for (unsigned char c : cp.bytes) {
            if (c == 0xB8) c = 0xE5;  // ё -> е
            if (c < 0xE0) {
                word.clear();
                break;
            }  // not a lower-case Cyrillic letter
            word += static_cast<char>(c - 0x20);
        }
        if (word.size() != cp.bytes.size()) continue;
        if (withoutRestricted && word.find_first_of("\xC6\xC7\xD8\xD9\xDC\xDE\xDF") != std::string::npos) continue;
        words.insert(word);
    }
    return words;
}

void WriteWords(const std::set<std::string>& words, const char* sectionFile, const char* wordList) {
    std::vector<std::string> sorted(words.begin(), words.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    TBaseIndex index{};
    std::vector<std::string> lines;
    for (const std::string& w : sorted) {
        AdjustBaseIndex(index, static_cast<int>(w.size()), '+');
        lines.push_back(JoinRecordLine(w, Utf8ToCp1251("Слово из словаря").bytes));
    }
    for (int L = kMinWord + 1; L <= kMaxWord; ++L)
        BaseIndexAt(index, L).start = BaseIndexAt(index, L - 1).start + BaseIndexAt(index, L - 1).count;
    const SectionFile section(index, lines);
    WriteSectionFile(sectionFile, section);
    std::ofstream list(wordList, std::ios::binary);
    for (const std::string& w : sorted) list << Cp1251ToUtf8(w) << '\n';
    std::cout << words.size() << " words\n";
}

// One line per slot: the cells of its letters, as Qxw's deck wants them.
void WriteDeck(const char* templateFile, const char* deck) {
    Grid grid;
    ReadTemplate(templateFile, grid);
    SlotList slots;
    ExtractSlots(grid, slots);
    std::ofstream out(deck, std::ios::binary);
    out << ".RANDOM 1\n";  // a new random fill at every run
    for (int i = 1; i < slots.SlotCount; ++i) {
        const TSlot& s = slots.Slots[i];
        for (int k = 0; k < s.Length; ++k) {
            const int x = s.Direction == kHorizontal ? s.Col + k : s.Col;
            const int y = s.Direction == kHorizontal ? s.Row : s.Row + k;
            out << (k ? " " : "") << 'c' << x << '_' << y;
        }
        out << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "words" && argc >= 5) {
            WriteWords(DictionaryWords(argv[2], argc > 5 && std::string(argv[5]) == "--without-restricted"), argv[3],
                       argv[4]);
        } else if (command == "lattice" && argc == 6) {
            std::ofstream(argv[5], std::ios::binary)
                << test::LatticeTemplateText(std::stoi(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]));
        } else if (command == "woven" && argc == 5) {
            std::vector<int> lengths;
            std::istringstream list(argv[3]);
            for (std::string length; std::getline(list, length, ',');) lengths.push_back(std::stoi(length));
            std::ofstream(argv[4], std::ios::binary) << test::WovenTemplateText(std::stoi(argv[2]), lengths);
        } else if (command == "densest" && argc == 3) {
            WriteTemplate(bench::DensestTemplateField(), argv[2]);
        } else if (command == "deck" && argc == 4) {
            WriteDeck(argv[2], argv[3]);
        } else {
            std::cerr << "usage: qxw-inputs words|lattice|woven|densest|deck ...\n";
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << ErrorMessage(e) << '\n';
        return 1;
    }
    return 0;
}
