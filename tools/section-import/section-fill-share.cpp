// Prints the share of slots the fill fills on each shipped template with
// each shipped section, averaged over a run of seeds, and the average over
// the templates up to 15 × 15. Usage: section-fill-share [DATA_DIR] [--seeds N]
// (DATA_DIR holds Base/, Templates/ and Def.txt; default: beside the program).
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/ClueList.h"
#include "core/Errors.h"
#include "core/Fill.h"
#include "core/ProgramState.h"
#include "core/Slots.h"
#include "core/TemplateFile.h"
#include "core/WordBase.h"

namespace {

constexpr int kSummaryMaxSize = 15;

struct Section {
    std::string name;
    verdan::SectionFile file;
};

struct Template {
    std::filesystem::path file;
    verdan::ProgramState loaded;  // grid and ordered slots, before any fill
    int slots() const { return loaded.slotList.SlotCount - 1; }
};

std::vector<Template> ReadTemplates(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".shab") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Template> templates;
    for (const auto& file : files) {
        Template t{file, {}};
        verdan::ReadTemplate(file, t.loaded.grid);
        if (const auto why = verdan::CheckSlotsFit(t.loaded.grid)) throw verdan::UserError(*why);
        verdan::ExtractSlots(t.loaded.grid, t.loaded.slotList);
        verdan::OrderSlots(t.loaded.slotList);
        if (t.slots() > 0) templates.push_back(std::move(t));
    }
    return templates;
}

std::vector<Section> ReadSections(const std::filesystem::path& folder) {
    std::vector<Section> sections;
    for (const auto& info : verdan::kSections) {
        const auto file = verdan::SectionFilePath(folder, info.name);
        if (std::filesystem::exists(file)) sections.push_back({info.name, verdan::ReadSectionFile(file)});
    }
    return sections;
}

// The filled slots summed over seeds 1..seeds.
long FilledOverSeeds(const Template& t, const Section& section, const std::vector<std::string>& defLines, int seeds) {
    long filled = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        verdan::ProgramState state = t.loaded;
        verdan::FillOptions options;
        options.seed = static_cast<std::uint64_t>(seed);
        verdan::FillTemplate(state, section.file, defLines, options);
        filled += state.FilledCount;
    }
    return filled;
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

int Run(const std::filesystem::path& data, int seeds) {
    const auto templates = ReadTemplates(data / "Templates");
    const auto sections = ReadSections(data);
    const auto defLines = verdan::ReadDefLines(data / "Def.txt");
    std::cout << "Доля заполненных слотов, %, посевы 1.." << seeds << "\n"
              << Column("Шаблон", 26) << Column("Размер", 8) << Column("Слотов", 8);
    for (const auto& s : sections) std::cout << Column(s.name, 12);
    std::cout << '\n';
    // Over the templates up to 15 x 15: filled and all slots, and the sum of
    // the templates' own shares.
    std::vector<long> filledSmall(sections.size(), 0);
    std::vector<double> shareSumSmall(sections.size(), 0);
    long slotsSmall = 0;
    int templatesSmall = 0;
    for (const auto& t : templates) {
        const auto& g = t.loaded.grid;
        const bool small = g.GridWidth <= kSummaryMaxSize && g.GridHeight <= kSummaryMaxSize;
        std::cout << Column(t.file.filename().string(), 26)
                  << Column(std::to_string(g.GridWidth) + "x" + std::to_string(g.GridHeight), 8)
                  << Column(std::to_string(t.slots()), 8);
        for (size_t i = 0; i < sections.size(); ++i) {
            const long filled = FilledOverSeeds(t, sections[i], defLines, seeds);
            const double share = static_cast<double>(filled) / (static_cast<long>(t.slots()) * seeds);
            if (small) {
                filledSmall[i] += filled;
                shareSumSmall[i] += share;
            }
            std::cout << Column(Percent(share), 12);
        }
        std::cout << '\n';
        if (small) {
            slotsSmall += static_cast<long>(t.slots()) * seeds;
            ++templatesSmall;
        }
    }
    if (templatesSmall == 0) return 0;
    std::cout << Column("До 15x15: всех слотов", 42);
    for (const long filled : filledSmall) std::cout << Column(Percent(static_cast<double>(filled) / slotsSmall), 12);
    std::cout << '\n' << Column("До 15x15: среднее шаблонов", 42);
    for (const double sum : shareSumSmall) std::cout << Column(Percent(sum / templatesSmall), 12);
    std::cout << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path data = std::filesystem::canonical("/proc/self/exe").parent_path();
    int seeds = 20;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seeds" && i + 1 < argc) seeds = std::max(1, std::atoi(argv[++i]));
        else data = arg;
    }
    try {
        return Run(data, seeds);
    } catch (const verdan::UserError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
