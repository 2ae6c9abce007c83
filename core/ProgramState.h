#pragma once
// The program-wide state of the main window's module. One instance lives
// for the whole run; the windows get it by reference and never copy it.
// The controls of the grid display live beside it in the UI (GridDisplay).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Grid.h"
#include "core/Slots.h"
#include "core/WordBase.h"

namespace verdan {

struct ProgramState {
    // Folders and files (AppDir ends with the separator).
    std::filesystem::path AppDir;
    std::filesystem::path TemplateFile;
    std::filesystem::path TemplateToOpen;
    std::filesystem::path CommandLineFile;
    std::filesystem::path SaveDir;  // empty = ask for a folder

    // The loaded template and its slots.
    Grid grid;
    SlotList slotList;

    // Word base and fill.
    TBaseIndex BaseIndex{};
    std::filesystem::path BaseFileName;
    RecordList BaseWords;  // cp1251 record lines during a fill, over its section's text
    int FilledCount = 0;
    bool FillFinished = true;
    bool Filled = false;
    int HorizClueCount = 0;

    // Dialogs and editors.
    char DirectionChoice = 0;  // 'H' or 'V'; 0 before the dialog answered
    char EditOrigin = 'B';     // 'B' number button, 'M' menu

    // Projects and the game.
    std::filesystem::path ProjectFile;
    bool ExportMakesProject = false;         // an imported ipuz crossword: its first export becomes its project
    std::filesystem::path GameFile;          // not empty = game mode
    std::filesystem::path GameTemplateFile;  // line 1 of GameFile, written back with the result
    char TypingDirection = 0;
    bool DeferReveal = false;

    std::filesystem::path DataFile(const std::string& relative) const { return AppDir / relative; }
};

}  // namespace verdan
