#pragma once
// The share of slots the fill gives a word, on the shipped templates over a
// run of seeds: how well a section serves the fill.
#include <filesystem>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/WordBase.h"

namespace verdan::import {

enum class FillKind {
    Greedy,    // FillTemplate
    Complete,  // FillTemplateComplete, stopped after a fixed number of search steps
};

struct ShareTemplate {
    std::filesystem::path file;
    ProgramState loaded;  // grid and ordered slots, before any fill
    int Slots() const { return loaded.slotList.SlotCount - 1; }
    // Up to 15 x 15: the templates of the summary figures.
    bool IsSmall() const;
};

// The templates (.shab) of a folder with at least one slot, by file name.
// Throws UserError for a template the fill refuses.
std::vector<ShareTemplate> ReadShareTemplates(const std::filesystem::path& folder);

// The slots given a word, summed over seeds 1..seeds.
long FilledOverSeeds(const ShareTemplate& t, const SectionFile& section, const std::vector<std::string>& defLines,
                     int seeds, FillKind kind);

struct FillShare {
    long filled = 0;
    long slots = 0;
    double Ratio() const { return slots == 0 ? 0 : static_cast<double>(filled) / static_cast<double>(slots); }
};

// All slots of the small templates over seeds 1..seeds, and how many got a word.
FillShare SmallTemplatesShare(const std::vector<ShareTemplate>& templates, const SectionFile& section,
                              const std::vector<std::string>& defLines, int seeds, FillKind kind);

}  // namespace verdan::import
