// Prints the share of slots the fill fills on each shipped template with
// each shipped section, averaged over a run of seeds, and the figures over
// the templates up to 15 × 15; with --complete the same for the complete
// fill, on those templates. Usage:
//   section-fill-share [DATA_DIR] [--seeds N] [--complete]
// (DATA_DIR holds Base/, Templates/ and Def.txt; default: beside the program).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/ClueList.h"
#include "core/Errors.h"
#include "core/WordBase.h"
#include "tools/section-import/FillShare.h"

namespace {

using verdan::import::FillKind;
using verdan::import::ShareTemplate;

struct Section {
    std::string name;
    verdan::SectionFile file;
};

struct Data {
    std::vector<ShareTemplate> templates;
    std::vector<Section> sections;
    std::vector<std::string> defLines;
    int seeds = 20;
};

std::vector<Section> ReadSections(const std::filesystem::path& folder) {
    std::vector<Section> sections;
    for (const auto& info : verdan::kSections) {
        const auto file = verdan::SectionFilePath(folder, info.name);
        if (std::filesystem::exists(file)) sections.push_back({info.name, verdan::ReadSectionFile(file)});
    }
    return sections;
}

// `text` padded with blanks to `width` characters (UTF-8 letters count once).
std::string Column(const std::string& text, size_t width) {
    const size_t letters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return letters >= width ? text + " " : text + std::string(width - letters, ' ');
}

std::string Percent(double share) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 100.0 * share);
    return buffer;
}

void PrintHeader(const Data& data, const std::string& title) {
    std::cout << title << ", %, посевы 1.." << data.seeds << "\n"
              << Column("Шаблон", 26) << Column("Размер", 8) << Column("Слотов", 8);
    for (const auto& s : data.sections) std::cout << Column(s.name, 12);
    std::cout << '\n';
}

// One row per template (the small ones only, when `smallOnly`), then the
// share of all their slots and the mean of their own shares.
void PrintTable(const Data& data, FillKind kind, bool smallOnly, const std::string& title) {
    PrintHeader(data, title);
    std::vector<long> filledSmall(data.sections.size(), 0);
    std::vector<double> shareSumSmall(data.sections.size(), 0);
    long slotsSmall = 0;
    int templatesSmall = 0;
    for (const auto& t : data.templates) {
        if (smallOnly && !t.IsSmall()) continue;
        const auto& g = t.loaded.grid;
        std::cout << Column(t.file.filename().string(), 26)
                  << Column(std::to_string(g.GridWidth) + "x" + std::to_string(g.GridHeight), 8)
                  << Column(std::to_string(t.Slots()), 8);
        for (size_t i = 0; i < data.sections.size(); ++i) {
            const long filled = FilledOverSeeds(t, data.sections[i].file, data.defLines, data.seeds, kind);
            const double share = static_cast<double>(filled) / (static_cast<long>(t.Slots()) * data.seeds);
            if (t.IsSmall()) {
                filledSmall[i] += filled;
                shareSumSmall[i] += share;
            }
            std::cout << Column(Percent(share), 12);
        }
        std::cout << '\n';
        if (t.IsSmall()) {
            slotsSmall += static_cast<long>(t.Slots()) * data.seeds;
            ++templatesSmall;
        }
    }
    if (templatesSmall == 0) return;
    std::cout << Column("До 15x15: всех слотов", 42);
    for (const long filled : filledSmall) std::cout << Column(Percent(static_cast<double>(filled) / slotsSmall), 12);
    std::cout << '\n' << Column("До 15x15: среднее шаблонов", 42);
    for (const double sum : shareSumSmall) std::cout << Column(Percent(sum / templatesSmall), 12);
    std::cout << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    int seeds = 20;
    bool complete = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seeds" && i + 1 < argc)
            seeds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--complete")
            complete = true;
        else
            folder = arg;
    }
    try {
        const Data data{verdan::import::ReadShareTemplates(folder / "Templates"), ReadSections(folder),
                        verdan::ReadDefLines(folder / "Def.txt"), seeds};
        PrintTable(data, FillKind::Greedy, false, "Доля заполненных слотов");
        if (complete) {
            std::cout << '\n';
            PrintTable(data, FillKind::Complete, true, "Заполнение без пропусков: доля заполненных слотов");
        }
        return 0;
    } catch (const verdan::UserError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
