#pragma once
// The two commands of verdan-batch, on the same core/ and render/ calls as
// the window: the template reader and its refusals, the slots and their
// order, the fill, the clue list, the project file and the pictures.
#include <QImage>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/ProgramState.h"

#include "tools/verdan-batch/BatchArguments.h"
#include "tools/verdan-batch/ProgressLine.h"

namespace verdan::batch {

// "<GridWidth> <GridHeight> <slots>", then one line per slot in fill order:
// "<number> <direction> <col> <row> <length> <crossings>".
void PrintInfo(const std::filesystem::path& templateFile, std::ostream& out);

// A template filled from a section, with what its files are made of.
struct FilledCrossword {
    ProgramState state;
    std::string templateLine;  // line 1 of Main.cpr
    QImage cellPicture;
    std::vector<std::string> clues;
};

// Reads every input (template, section, Def.txt, cell picture) and fills the
// template, so that a bad input leaves nothing behind. Needs no
// QGuiApplication: the section's memory is given back before one starts.
FilledCrossword FillFromArguments(const BatchArguments& arguments, const std::filesystem::path& appDir,
                                  ProgressLine& progress);

// Writes Cross_Free.bmp, Cross_Fill.bmp, Question.rtf, the files of --pdf,
// --svg and --ipuz and Main.cpr as one set of temporary files renamed at the
// end, Main.cpr last; then "Заполнено F из S (P%)" on `out`. Needs a
// QGuiApplication.
void WriteFill(const BatchArguments& arguments, const FilledCrossword& filled, std::ostream& out);

// Reads the project in the folder and writes the files of --pdf, --svg and
// --ipuz, all or none; then "Записаны файлы: …" on `out`. Needs a QGuiApplication.
void RunConvert(const BatchArguments& arguments, std::ostream& out);

// A message as terminal lines: the line breaks of the message boxes ('\r') become '\n'.
std::string TerminalText(std::string message);

}  // namespace verdan::batch
