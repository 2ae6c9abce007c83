#pragma once
// The templates installed beside the program (tests run in the folder of
// the executables, where data/ is copied), and their fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ClueList.h"
#include "core/Fill.h"
#include "core/TemplateFile.h"

namespace verdan::test {

// Every "Templates/*.shab", by name; fails the test when there are fewer than four.
inline std::vector<std::filesystem::path> ShippedTemplates() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator("Templates"))
        if (entry.path().extension() == ".shab") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    EXPECT_GE(files.size(), 4u);
    return files;
}

struct FilledTemplate {
    Grid grid;
    std::vector<std::string> clues;  // the clue list the fill leaves
};

// The template filled from the shipped general section with seed 1.
inline FilledTemplate FillShipped(const std::filesystem::path& templateFile) {
    ProgramState state;
    ReadTemplate(templateFile, state.grid);
    ExtractSlots(state.grid, state.slotList);
    OrderSlots(state.slotList);
    FillOptions options;
    options.seed = 1;
    auto clues = FillTemplate(state, ReadSectionFile("Base/General.bs"), ReadDefLines("Def.txt"), options);
    return {state.grid, std::move(clues)};
}

}  // namespace verdan::test
