#include "tools/section-import/FillShare.h"

#include <algorithm>
#include <cstdint>

#include "core/CompleteFill.h"
#include "core/Errors.h"
#include "core/Fill.h"
#include "core/Slots.h"
#include "core/TemplateFile.h"

namespace verdan::import {
namespace {

constexpr int kSmallMaxSize = 15;
// Polls of the complete search before it stops: a step budget, not a
// clock, so that its figures repeat on every machine.
constexpr int kCompletePolls = 400;

int FilledOnce(const ShareTemplate& t, const SectionFile& section, const std::vector<std::string>& defLines,
               std::uint64_t seed, FillKind kind) {
    ProgramState state = t.loaded;
    if (kind == FillKind::Greedy) {
        FillOptions options;
        options.seed = seed;
        FillTemplate(state, section, defLines, options);
    } else {
        int polls = 0;
        CompleteFillOptions options;
        options.seed = seed;
        options.stopRequested = [&polls] { return ++polls > kCompletePolls; };
        FillTemplateComplete(state, section, defLines, options);
    }
    return state.FilledCount;
}

}  // namespace

bool ShareTemplate::IsSmall() const {
    return loaded.grid.GridWidth <= kSmallMaxSize && loaded.grid.GridHeight <= kSmallMaxSize;
}

std::vector<ShareTemplate> ReadShareTemplates(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".shab") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<ShareTemplate> templates;
    for (const auto& file : files) {
        ShareTemplate t{file, {}};
        ReadTemplate(file, t.loaded.grid);
        if (const auto why = CheckSlotsFit(t.loaded.grid)) throw UserError(*why);
        ExtractSlots(t.loaded.grid, t.loaded.slotList);
        OrderSlots(t.loaded.slotList);
        if (t.Slots() > 0) templates.push_back(std::move(t));
    }
    return templates;
}

long FilledOverSeeds(const ShareTemplate& t, const SectionFile& section, const std::vector<std::string>& defLines,
                     int seeds, FillKind kind) {
    long filled = 0;
    for (int seed = 1; seed <= seeds; ++seed)
        filled += FilledOnce(t, section, defLines, static_cast<std::uint64_t>(seed), kind);
    return filled;
}

FillShare SmallTemplatesShare(const std::vector<ShareTemplate>& templates, const SectionFile& section,
                              const std::vector<std::string>& defLines, int seeds, FillKind kind) {
    FillShare share;
    for (const auto& t : templates) {
        if (!t.IsSmall()) continue;
        share.filled += FilledOverSeeds(t, section, defLines, seeds, kind);
        share.slots += static_cast<long>(t.Slots()) * seeds;
    }
    return share;
}

}  // namespace verdan::import
