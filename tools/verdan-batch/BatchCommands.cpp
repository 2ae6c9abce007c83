/*
 * Carries out the batch commands: prints a template's slots, fills a template, converts an
 * exported project, imports an ipuz file and builds a new template. A fill is split into steps for
 * the caller: FillFromArguments reads the inputs and fills the grid, LoadPictureInputs readies the
 * picture and fonts, and WriteFill needs the results of both to write the files and print the
 * summary. Fill, convert and import gather their output in an AtomicFileSet and report after its
 * Commit, so an exception on the way leaves the report unprinted.
 */
#include "tools/verdan-batch/BatchCommands.h"

#include <sys/stat.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "core/AtomicFile.h"
#include "core/ClueList.h"
#include "core/CompleteFill.h"
#include "core/Cp1251.h"
#include "core/CrosswordProperties.h"
#include "core/EditorField.h"
#include "core/Errors.h"
#include "core/Fill.h"
#include "core/KeyFilters.h"
#include "core/Parallel.h"
#include "core/Paths.h"
#include "core/ProgramState.h"
#include "core/Project.h"
#include "core/Slots.h"
#include "core/TemplateFile.h"
#include "core/TemplateGenerator.h"
#include "core/TextFile.h"
#include "exchange/HtmlPage.h"
#include "exchange/Ipuz.h"
#include "render/Pictures.h"
#include "render/PrintPages.h"
#include "render/VectorGrid.h"

namespace verdan::batch {
namespace {

namespace fs = std::filesystem;

// What "Открыть" does to the model: the template read, its slots in fill order.
void LoadTemplate(const fs::path& templateFile, Grid& grid, SlotList& slotList) {
    ReadTemplate(templateFile, grid);
    ExtractSlots(grid, slotList);
    OrderSlots(slotList);
}

// The missing levels of a folder, created for the output and removed again
// (while still empty) unless the output was written.
class CreatedFolders {
public:
    explicit CreatedFolders(const fs::path& folder) {
        std::error_code ec;
        // Climbs from the folder to the first level that exists, noting each missing one. With /a
        // present and /a/b/c wanted, created_ becomes /a/b/c, /a/b, which is the order the
        // destructor needs, since a folder has to be empty before it can be removed.
        for (fs::path level = FullPath(folder); !level.empty() && !fs::exists(level, ec); level = level.parent_path())
            created_.push_back(level);
        fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder, ec)) {
            created_.clear();
            throw UserError("Не удалось создать папку " + DisplayPath(folder) + ".");
        }
    }
    ~CreatedFolders() {
        std::error_code ignored;
        // This form of remove reports errors through the code instead of throwing from a
        // destructor, and it does not delete a folder that still holds something. After Keep the
        // list is empty and nothing is removed.
        for (const fs::path& level : created_) fs::remove(level, ignored);
    }
    CreatedFolders(const CreatedFolders&) = delete;
    CreatedFolders& operator=(const CreatedFolders&) = delete;

    // Call it after Commit has returned; until then an exception takes the new folders away again.
    void Keep() { created_.clear(); }

private:
    std::vector<fs::path> created_;  // deepest first
};

// The files of --pdf, --svg and --ipuz that were asked for.
std::vector<fs::path> ExchangeFiles(const BatchArguments& arguments) {
    std::vector<fs::path> files;
    for (const fs::path& file : {arguments.pdfFile, arguments.svgFile, arguments.ipuzFile, arguments.htmlFile})
        if (!file.empty()) files.push_back(file);
    return files;
}

// Whether two names lead to one file: the same file on the same device
// where both exist (a hard link, a link to it or to its folder), else the
// same path with the links of its existing part followed.
bool SameFile(const fs::path& a, const fs::path& b) {
    struct stat sa {
    }, sb{};
    // stat follows links, so device and inode decide when both names exist. A file yet to be
    // created fails here and goes on to the path comparison, where x.pdf and ./x.pdf come out
    // equal.
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(FullPath(a), ea), cb = fs::weakly_canonical(FullPath(b), eb);
    return ea || eb ? FullPath(a) == FullPath(b) : ca == cb;
}

// Two files of one set under one name would leave only the one renamed last.
void RefuseFileNamedTwice(const std::vector<fs::path>& files) {
    for (size_t i = 0; i < files.size(); ++i)
        for (size_t j = i + 1; j < files.size(); ++j)
            if (SameFile(files[i], files[j]))
                throw UserError("Файл " + DisplayPath(files[j]) + " указан дважды: каждый файл записывается один раз.");
}

// What the command line gives, over what the crossword has.
CrosswordProperties WithArguments(CrosswordProperties properties, const BatchArguments& arguments) {
    if (arguments.title && !arguments.title->empty()) properties.title = *arguments.title;
    if (arguments.author) properties.author = *arguments.author;
    if (arguments.copyright) properties.copyright = *arguments.copyright;
    return properties;
}

// Asks whether an option was given, not whether it has text, so --author "" alone still makes
// WriteFillFiles write the properties file.
bool GivesProperties(const BatchArguments& arguments) {
    return arguments.title || arguments.author || arguments.copyright;
}

// Each form is encoded as it is added, so an encoder that throws stops the command before the
// caller's Commit.
void AddExchangeFiles(AtomicFileSet& files, const BatchArguments& arguments, const Grid& grid,
                      const std::vector<std::string>& clues, const CrosswordProperties& properties) {
    if (!arguments.pdfFile.empty())
        files.Add(arguments.pdfFile, EncodePdf(MakePrintedCrossword(grid, clues, properties)));
    if (!arguments.svgFile.empty()) files.Add(arguments.svgFile, EncodeSvg(grid, false, properties.title));
    if (!arguments.ipuzFile.empty()) files.Add(arguments.ipuzFile, FormatIpuz(grid, clues, properties));
    if (!arguments.htmlFile.empty()) files.Add(arguments.htmlFile, FormatHtmlPage(grid, clues, properties));
}

void WriteFillFiles(const BatchArguments& arguments, const Grid& grid, const std::string& templateLine,
                    const PictureInputs& pictures, const std::vector<std::string>& clues,
                    const CrosswordProperties& properties) {
    const fs::path& folder = arguments.outDir;
    std::vector<fs::path> names = ExchangeFiles(arguments);
    for (const char* own : {kFreePictureName, kFillPictureName, kClueFileName, kProjectFileName})
        names.push_back(folder / own);
    if (GivesProperties(arguments)) names.push_back(folder / kPropertiesFileName);
    // Has to come before the folder is created, so that a refusal leaves no new folder behind;
    // SameFile copes with names that do not exist yet.
    RefuseFileNamedTwice(names);
    // Declared before files so that it is destroyed after it: whatever the set clears away on an
    // exception is gone before the folders are tried for removal.
    CreatedFolders created(folder);
    AtomicFileSet files;
    AddCrosswordFiles(files, folder, grid, pictures.cellPicture, *pictures.fonts, clues);
    AddExchangeFiles(files, arguments, grid, clues, properties);
    // The project keeps what the command line said of it, and only that.
    if (GivesProperties(arguments))
        files.Add(folder / kPropertiesFileName, FormatProperties(WithArguments({}, arguments)));
    // Renamed last: a Main.cpr in the folder means that all four were written.
    files.Add(folder / kProjectFileName, FormatProjectFile(templateLine, grid));
    files.Commit();
    created.Keep();
}

std::vector<std::string> FillGreedy(ProgramState& state, SectionFile section, std::vector<std::string> defLines,
                                    std::uint64_t seed, const FillWatch& watch) {
    // SlotCount is one more than the number of slots, because Slots is used from index 1. done
    // counts the calls of afterSlot and state.FilledCount the slots filled, so the two can differ
    // when a slot stays empty.
    const int slotTotal = state.slotList.SlotCount - 1;
    int done = 0;
    FillOptions options;
    options.seed = seed;
    options.afterSlot = [&] {
        watch.pastItsPeak();
        watch.progress.Update(++done, slotTotal, state.FilledCount);
    };
    return FillTemplate(state, std::move(section), std::move(defLines), options);
}

// The search ends at the time limit; the progress line shows its best fill.
CompleteFillResult FillComplete(ProgramState& state, SectionFile section, std::vector<std::string> defLines,
                                std::uint64_t seed, const BatchArguments& arguments, const FillWatch& watch) {
    using Clock = std::chrono::steady_clock;
    const int slotTotal = state.slotList.SlotCount - 1;
    // The time starts here, so reading the avoid list below counts toward the limit. A steady
    // clock keeps a change of the system time from moving the deadline.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                             arguments.timeLimit.value_or(kDefaultTimeLimit)));
    int best = 0;
    CompleteFillOptions options;
    options.seed = seed;
    if (!arguments.avoidFile.empty()) options.avoid = ReadAvoidList(arguments.avoidFile);
    options.bestImproved = [&](int filled) { best = filled; };
    options.stopRequested = [&] {
        watch.pastItsPeak();
        // The search goes back and forth over the slots, so there is no running position to show
        // and the total stands in for it: with 40 slots and a best of 31 this is Update(40, 40,
        // 31).
        watch.progress.Update(slotTotal, slotTotal, best);
        return Clock::now() >= deadline || watch.givenUp();
    };
    return FillTemplateComplete(state, std::move(section), std::move(defLines), options);
}

}  // namespace

void PrintInfo(const fs::path& templateFile, std::ostream& out) {
    Grid grid;
    SlotList slotList;
    LoadTemplate(templateFile, grid, slotList);
    const CellNumbers numbers = NumberFirstCells(grid);
    out << int(grid.GridWidth) << ' ' << int(grid.GridHeight) << ' ' << slotList.SlotCount - 1 << '\n';
    // One line for each slot: number, direction, column, row, length, crossings. Index 0 is
    // skipped, so a SlotCount of 41 gives 40 lines, matching the count printed above. The int
    // casts make narrow integer fields print as numbers, not characters.
    for (int i = 1; i < slotList.SlotCount; ++i) {
        const TSlot& s = slotList.Slots[i];
        out << numbers[s.Col][s.Row] << ' ' << int(s.Direction) << ' ' << int(s.Col) << ' ' << int(s.Row) << ' '
            << int(s.Length) << ' ' << int(s.Crossings) << '\n';
    }
}

FilledCrossword FillFromArguments(const BatchArguments& arguments, const fs::path& appDir, const FillWatch& watch) {
    FilledCrossword filled;
    ProgramState& state = filled.state;
    state.AppDir = appDir;
    state.TemplateFile = FullPath(arguments.templateFile);
    state.BaseFileName = SectionFileOf(arguments.section, appDir);
    LoadTemplate(state.TemplateFile, state.grid, state.slotList);
    filled.templateLine = TemplateLine(state.TemplateFile);
    SectionFile section = ReadSectionFile(state.BaseFileName);
    std::vector<std::string> defLines = ReadDefLines(state.DataFile("Def.txt"));

    // Tested for presence, not value, so --seed 0 is honoured.
    const std::uint64_t seed = arguments.seed ? *arguments.seed : ClockSeed();
    if (arguments.complete) {
        CompleteFillResult result =
            FillComplete(state, std::move(section), std::move(defLines), seed, arguments, watch);
        filled.clues = std::move(result.clues);
        filled.impossible = result.impossible;
        // Left empty without --avoid, which lets WriteFill tell the lack of a list from a list of
        // which 0 words were used.
        if (!arguments.avoidFile.empty()) filled.avoidedUsed = result.avoidedUsed;
    } else {
        filled.clues = FillGreedy(state, std::move(section), std::move(defLines), seed, watch);
    }
    watch.progress.Finish();
    return filled;
}

PictureInputs LoadPictureInputs(const fs::path& appDir, const std::function<void()>& fontsReady) {
    PictureInputs inputs;
    // Decoding runs in the background while this thread sees to the fonts. The lambda writes into
    // inputs by reference, so inputs must not be returned before Wait.
    BackgroundWork decode([&] { inputs.cellPicture = LoadCellPicture(appDir / kBigCellPicture); });
    std::exception_ptr fontFailure;
    try {
        fontsReady();
        inputs.fonts.emplace();
    } catch (const std::exception&) {
        // Held back so that Wait below runs first and the decoding is done with inputs. If Wait
        // itself throws, the caller sees that error and not this one.
        fontFailure = std::current_exception();
    }
    decode.Wait();
    if (fontFailure) std::rethrow_exception(fontFailure);
    return inputs;
}

void WriteFill(const BatchArguments& arguments, const FilledCrossword& filled, const PictureInputs& pictures,
               std::ostream& out) {
    const ProgramState& state = filled.state;
    // The files come first, so the summary is printed once they are written. The title starts as
    // the one made from the template file and gives way to a non-empty --title.
    WriteFillFiles(arguments, state.grid, filled.templateLine, pictures, filled.clues,
                   WithArguments({CrosswordTitle(state.TemplateFile), {}, {}}, arguments));
    const int slotTotal = state.slotList.SlotCount - 1;
    out << "Заполнено " << state.FilledCount << " из " << slotTotal << " ("
        << ProgressPercent(state.FilledCount, slotTotal) << "%)";
    if (arguments.complete && state.FilledCount < slotTotal)
        out << (filled.impossible ? "; полностью заполнить этот шаблон словами раздела нельзя"
                                  : "; заполнить все поля не удалось");
    if (filled.avoidedUsed) out << "; слов из списка --avoid: " << *filled.avoidedUsed;
    out << '\n';
}

AvoidList ReadAvoidList(const fs::path& file) {
    std::string bytes = ReadFileBytes(file);
    // UTF-8 text is turned into CP1251 before the filter; other bytes are used as they are. A line
    // with nothing left after FilterAnswerText is dropped, so an empty word does not get into the
    // list.
    if (LooksLikeUtf8Cyrillic(bytes)) bytes = Utf8ToCp1251(bytes).bytes;
    AvoidList words;
    for (const std::string& line : SplitLines(bytes))
        if (std::string word = FilterAnswerText(line); !word.empty()) words.insert(std::move(word));
    return words;
}

void RunConvert(const BatchArguments& arguments, std::ostream& out) {
    const LoadedProject project = ReadProject(arguments.projectFolder / kProjectFileName);
    Grid grid = project.grid;
    PlaceProjectLetters(project.cells, grid);
    const std::vector<fs::path> names = ExchangeFiles(arguments);
    RefuseFileNamedTwice(names);
    AtomicFileSet files;
    const CrosswordProperties properties =
        WithArguments(ReadProjectProperties(arguments.projectFolder, CrosswordTitle(project.TemplateFile)), arguments);
    AddExchangeFiles(files, arguments, grid, project.clues, properties);
    files.Commit();
    out << "Записаны файлы: ";
    for (size_t i = 0; i < names.size(); ++i) out << (i ? ", " : "") << DisplayPath(names[i]);
    out << '\n';
}

void RunImport(const BatchArguments& arguments, const fs::path& appDir, std::ostream& out) {
    const IpuzCrossword crossword = ReadIpuz(arguments.importFile, ReadDefLines(appDir / "Def.txt"));
    const fs::path& folder = arguments.outDir;
    // Just the file name of the derived path is kept, so the template lands in the output folder
    // whatever folder that path names.
    const fs::path templateFile = FullPath(folder / IpuzTemplateFile(arguments.importFile).filename());
    Grid grid = crossword.grid;
    PlaceProjectLetters(crossword.cells, grid);
    // names repeats what is added to files, in the same order, for the report at the end; a new
    // file has to go into both.
    std::vector<fs::path> names = {templateFile, folder / kClueFileName};
    CreatedFolders created(folder);
    AtomicFileSet files;
    files.Add(templateFile, crossword.templateText);
    files.Add(folder / kClueFileName, JoinLines(crossword.clues, true));
    if (crossword.properties != CrosswordProperties{}) {
        files.Add(folder / kPropertiesFileName, FormatProperties(crossword.properties));
        names.push_back(folder / kPropertiesFileName);
    }
    // Renamed last, as by a fill: a Main.cpr in the folder means that all were written.
    files.Add(folder / kProjectFileName, FormatProjectFile(TemplateLine(templateFile), grid));
    names.push_back(folder / kProjectFileName);
    files.Commit();
    created.Keep();
    out << "Записаны файлы: ";
    for (size_t i = 0; i < names.size(); ++i) out << (i ? ", " : "") << DisplayPath(names[i]);
    out << '\n';
    if (!crossword.repairs.empty()) out << TerminalText(crossword.repairs) << '\n';
}

void RunTemplate(const BatchArguments& arguments, const fs::path& appDir, std::ostream& out) {
    TemplateRequest request = arguments.templateRequest;
    // The seed is fixed once and serves the generator, the acceptance test and the message, so a
    // run seeded from the clock can be repeated by passing the printed number to --seed.
    request.seed = arguments.seed ? *arguments.seed : ClockSeed();
    if (const auto why = TemplateRequestProblem(request)) throw UserError(*why);
    SectionFile general = ReadSectionFile(SectionFileOf("General", appDir));
    const GeneratedTemplate made = GenerateTemplate(request, CompleteFillAcceptance(std::move(general), request.seed));
    WriteTemplate(made.field, arguments.templateOut);
    SlotList slotList;
    ExtractSlots(made.grid, slotList);
    out << "Шаблон " << request.width << 'x' << request.height << " (слов: " << slotList.SlotCount - 1 << ", вариант "
        << request.seed << ") записан в " << DisplayPath(arguments.templateOut) << '\n';
}

std::string TerminalText(std::string message) {
    // A bare carriage return would send a terminal back to the start of the line, and the next
    // text would overwrite it. The swap is one for one, so a CR LF pair comes out as two line
    // ends.
    std::replace(message.begin(), message.end(), '\r', '\n');
    return message;
}

}  // namespace verdan::batch
