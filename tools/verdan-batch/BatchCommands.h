#pragma once
// The two commands of verdan-batch, on the same core/ and render/ calls as
// the window: the template reader and its refusals, the slots and their
// order, the fill, the clue list, the project file and the pictures.
#include <QImage>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/FillLexicon.h"
#include "core/ProgramState.h"
#include "render/Pictures.h"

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
    std::vector<std::string> clues;
    std::optional<int> avoidedUsed;  // with --avoid: the answers of the list that the fill used
    bool impossible = false;         // --complete: the search proved that not every slot can be filled
};

// What a fill tells and is told while it runs.
struct FillWatch {
    ProgressLine& progress;
    std::function<bool()> givenUp;      // a complete fill ends its search early once this says so
    std::function<void()> pastItsPeak;  // at each step once the index (or the word sets) stand
};

// Reads the fill's inputs (template, section, Def.txt) and fills the
// template, so that a bad input leaves nothing behind. Needs no
// QGuiApplication, so that it may run on another thread while one starts.
FilledCrossword FillFromArguments(const BatchArguments& arguments, const std::filesystem::path& appDir,
                                  const FillWatch& watch);

// What the pictures are drawn with.
struct PictureInputs {
    QImage cellPicture;
    std::optional<PictureFonts> fonts;
};

// The cell picture is decoded on another thread while `fontsReady` waits
// for fontconfig and the fonts are loaded here. Throws UserError naming what
// is missing, the cell picture first. Needs a QGuiApplication.
PictureInputs LoadPictureInputs(const std::filesystem::path& appDir, const std::function<void()>& fontsReady);

// The words of an avoid list file: one a line, in Windows-1251 or UTF-8,
// small letters read as capitals; blank lines are skipped.
AvoidList ReadAvoidList(const std::filesystem::path& file);

// Writes Cross_Free.bmp, Cross_Fill.bmp, Question.rtf, the files of --pdf,
// --svg, --ipuz and --html, Properties.txt when --title, --author or
// --copyright is given, and Main.cpr as one set of temporary files renamed at
// the end, Main.cpr last; then "Заполнено F из S (P%)" on `out`, for a
// complete fill that left slots empty followed by "; полностью заполнить
// этот шаблон словами раздела нельзя" when that was proved, else "; заполнить
// все поля не удалось", and with --avoid by "; слов из списка --avoid: N".
// Needs a QGuiApplication.
void WriteFill(const BatchArguments& arguments, const FilledCrossword& filled, const PictureInputs& pictures,
               std::ostream& out);

// Reads the project in the folder (with its Properties.txt, when there is
// one) and writes the files of --pdf, --svg, --ipuz and --html, all or none; then "Записаны файлы: …" on `out`. Needs a
// QGuiApplication.
void RunConvert(const BatchArguments& arguments, std::ostream& out);

// Reads the ipuz file as "Импорт из ipuz..." does and writes into --out its
// template "<name>.shab" and the project of it (Main.cpr naming that
// template, Question.rtf, Properties.txt when the file gives any), all or
// none; then "Записаны файлы: …" and what the import repaired on `out`.
void RunImport(const BatchArguments& arguments, const std::filesystem::path& appDir, std::ostream& out);

// Builds the template of --size, --symmetry, --density and --seed (none:
// from the clock) that the complete fill completes from General, writes it
// to --out, and tells "Шаблон WxH (слов: S, вариант N) записан в FILE" on `out`.
void RunTemplate(const BatchArguments& arguments, const std::filesystem::path& appDir, std::ostream& out);

// A message as terminal lines: the line breaks of the message boxes ('\r') become '\n'.
std::string TerminalText(std::string message);

}  // namespace verdan::batch
