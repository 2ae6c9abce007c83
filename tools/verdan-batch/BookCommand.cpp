/*
 * Builds the book in one ordered loop and passes the finished crosswords to writer threads. For
 * each number RunBook either takes the answers from a project already in its folder or has
 * BookFiller make a new one. Both kinds go into the same AnswerUsage, which decides what the next
 * crossword avoids, so the numbers must be handled in order and on one thread. The writers share
 * the loaded inputs, which stay unchanged, and the font sets, which a mutex guards. The PDF is
 * read back from the written folders and therefore has to wait for the writers.
 */
#include "tools/verdan-batch/BookCommand.h"

#include <unistd.h>

#include <QImage>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "core/AnswerUsage.h"
#include "core/AtomicFile.h"
#include "core/ClueList.h"
#include "core/CompleteFill.h"
#include "core/CrosswordProperties.h"
#include "core/Errors.h"
#include "core/Fill.h"
#include "core/Parallel.h"
#include "core/Paths.h"
#include "core/ProgramState.h"
#include "core/Project.h"
#include "core/RussianPlural.h"
#include "core/Slots.h"
#include "core/TemplateFile.h"
#include "core/TemplateGenerator.h"
#include "core/TextFile.h"
#include "exchange/Ipuz.h"
#include "render/Pictures.h"
#include "tools/verdan-batch/BatchArguments.h"
#include "tools/verdan-batch/BookPdf.h"
#include "tools/verdan-batch/ProgressLine.h"

namespace verdan::batch {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// New layouts tried for one crossword of --size before the book gives up.
constexpr int kGeneratedAttempts = 20;
// Used twice: for the path that StartCrossword turns into the project's template line, and for the
// file that WriteCrossword adds. Both must name the same file.
constexpr char kGeneratedTemplateName[] = "Шаблон.shab";

// Each crossword's own seed, and each further attempt's, from the book's.
std::uint64_t CrosswordSeed(std::uint64_t bookSeed, int number, int attempt) {
    // Depends on nothing but the book's seed, the number and the attempt, so a crossword's seeds
    // do not change when earlier ones were kept instead of made. The first attempt at number 7
    // uses DerivedSeed(DerivedSeed(bookSeed, 7), 1).
    return DerivedSeed(DerivedSeed(bookSeed, static_cast<std::uint64_t>(number)),
                       static_cast<std::uint64_t>(attempt + 1));
}

// "001" .. : the numbers of the book, as wide as its largest, three digits at least.
std::string FolderName(int number, int count) {
    // With a count of 50, number 7 becomes "007"; with 10000 it becomes "00007". Because the width
    // follows the count, a rerun finds its earlier folders only if the count has as many digits,
    // or both counts stay below 1000. The min below keeps the unsigned subtraction from wrapping.
    const size_t width = std::max<size_t>(3, std::to_string(count).size());
    std::string name = std::to_string(number);
    return std::string(width - std::min(width, name.size()), '0') + name;
}

// What the crossword says of itself: "Кроссворд № N" (or the book's title and N) and the book's author.
CrosswordProperties PropertiesOf(const BookArguments& arguments, int number) {
    const std::string name = arguments.title.empty() ? std::string("Кроссворд") : arguments.title;
    return {name + " № " + std::to_string(number), arguments.author, ""};
}

// A given template, read and split into slots once, then copied into each crossword that uses it.
struct LoadedTemplate {
    fs::path file;
    Grid grid;
    SlotList slotList;
    std::string templateLine;
};

// Everything the crosswords are made from, read and checked before anything is made.
struct BookInputs {
    std::vector<LoadedTemplate> templates;
    std::vector<SectionFile> sections;  // in turn
    // Parallel to `sections`: the file at an index is the one that section was read from.
    std::vector<fs::path> sectionFiles;
    std::vector<std::string> defLines;
    QImage cellPicture;
};

// The slots must be extracted before they can be ordered; StartCrossword repeats the same two
// steps for a generated grid.
LoadedTemplate LoadTemplateFile(const fs::path& file) {
    LoadedTemplate loaded;
    loaded.file = FullPath(file);
    ReadTemplate(loaded.file, loaded.grid);
    ExtractSlots(loaded.grid, loaded.slotList);
    OrderSlots(loaded.slotList);
    loaded.templateLine = TemplateLine(loaded.file);
    return loaded;
}

// CheckChoice has already limited the names to four, so the last return stands for "central".
Symmetry SymmetryNamed(const std::string& name) {
    if (name == "none") return Symmetry::None;
    if (name == "mirror") return Symmetry::Mirror;
    if (name == "both") return Symmetry::Both;
    return Symmetry::Central;
}

// As with the symmetry, the names are already checked and the last return stands for "medium".
TemplateDensity DensityNamed(const std::string& name) {
    if (name == "low") return TemplateDensity::Low;
    if (name == "high") return TemplateDensity::High;
    return TemplateDensity::Medium;
}

TemplateRequest RequestOf(const GeneratedTemplates& generated, std::uint64_t seed) {
    return {generated.width, generated.height, SymmetryNamed(generated.symmetry), DensityNamed(generated.density),
            seed};
}

// The book's folder, created when missing; one that cannot be written is refused.
void PrepareBookFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) throw UserError("Не удалось создать папку " + DisplayPath(folder) + ".");
    // Creating entries in a folder takes both write and search permission. Asking now reports a
    // read-only folder before time is spent on filling.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw UserError("Папка " + DisplayPath(folder) + " недоступна для записи.");
}

BookInputs LoadBookInputs(const BookArguments& arguments, const fs::path& appDir) {
    BookInputs inputs;
    for (const fs::path& file : arguments.templates) inputs.templates.push_back(LoadTemplateFile(file));
    // Checks the size and the choices once with seed 0; the real seeds come per crossword and
    // attempt in StartCrossword.
    if (arguments.generated)
        if (auto problem = TemplateRequestProblem(RequestOf(*arguments.generated, 0))) throw UserError(*problem);
    for (const std::string& section : arguments.sections) {
        inputs.sectionFiles.push_back(SectionFileOf(section, appDir));
        inputs.sections.push_back(ReadSectionFile(inputs.sectionFiles.back()));
    }
    inputs.defLines = ReadDefLines(appDir / "Def.txt");
    inputs.cellPicture = LoadCellPicture(appDir / kBigCellPicture);
    return inputs;
}

// A crossword of the book, complete, with what its files are made of.
struct MadeCrossword {
    int number = 0;
    ProgramState state;
    std::string templateLine;
    std::string generatedTemplate;  // the template file of a generated grid; empty for a given template
    std::vector<std::string> clues;
};

// The answers of a crossword already in its folder, whole; nullopt for a
// folder without one (or with a broken one, which is made again).
std::optional<std::vector<std::string>> KeptAnswers(const fs::path& folder) {
    // Only these four files decide whether a folder is kept; the properties, a generated template
    // and the .ipuz are not looked for. With the error code a failed lookup counts as a missing
    // file instead of throwing.
    std::error_code ec;
    for (const char* name : {kProjectFileName, kClueFileName, kFreePictureName, kFillPictureName})
        if (!fs::is_regular_file(folder / name, ec)) return std::nullopt;
    try {
        return FilledAnswers(ReadProject(folder / kProjectFileName));
    } catch (const UserError&) {
        return std::nullopt;
    }
}

// Makes one crossword at a time. It keeps references to the arguments, the inputs and the notes
// stream, so these must outlive it, and it counts skipped templates without a lock, so Make
// belongs on a single thread.
class BookFiller {
public:
    BookFiller(const BookArguments& arguments, const BookInputs& inputs, std::uint64_t seed, std::ostream& notes)
        : arguments_(arguments), inputs_(inputs), seed_(seed), notes_(notes) {}

    // Crossword `number`, complete, avoiding what `usage` says; throws when
    // no template could be completed.
    MadeCrossword Make(int number, const AnswerUsage& usage) {
        // Numbers start at 1. With two sections, crosswords 1, 3 and 5 use the first and 2, 4 and
        // 6 the second; a further attempt changes the template but not the section.
        const size_t sectionIndex = static_cast<size_t>(number - 1) % inputs_.sections.size();
        const SectionFile& section = inputs_.sections[sectionIndex];
        const AvoidList avoid = usage.AvoidFor(section);
        // As many attempts as there are given templates, so that StartCrossword's rotation reaches
        // each entry of the list once.
        const int attempts = arguments_.generated ? kGeneratedAttempts : static_cast<int>(inputs_.templates.size());
        for (int attempt = 0; attempt < attempts; ++attempt) {
            MadeCrossword made = StartCrossword(number, attempt);
            made.state.BaseFileName = inputs_.sectionFiles[sectionIndex];
            // The time limit holds for each attempt, not for the crossword: 20 generated layouts
            // at 10 s each may search for about 200 s before the error below ends the book.
            if (Complete(made, section, avoid, CrosswordSeed(seed_, number, attempt))) return made;
            // Counts failed attempts, so one crossword can add several to the number in the
            // summary.
            ++skipped_;
            if (!arguments_.generated)
                notes_ << "Кроссворд " << number << ": шаблон " << DisplayPath(made.state.TemplateFile)
                       << " не удалось заполнить полностью, взят следующий.\n";
        }
        throw UserError("Кроссворд " + std::to_string(number) + " не удалось заполнить полностью: " +
                        (arguments_.generated ? "ни один из " + std::to_string(kGeneratedAttempts) + " новых шаблонов"
                                              : std::string("ни один из шаблонов")) +
                        " не заполнился за " + FormatSeconds(arguments_.timeLimit) + " с.");
    }

    int Skipped() const { return skipped_; }

private:
    MadeCrossword StartCrossword(int number, int attempt) const {
        MadeCrossword made;
        made.number = number;
        ProgramState& state = made.state;
        if (arguments_.generated) {
            // The layout and its fill share one seed, as Make passes the same CrosswordSeed to
            // Complete. A new attempt therefore changes both.
            GeneratedTemplate generated =
                GenerateTemplate(RequestOf(*arguments_.generated, CrosswordSeed(seed_, number, attempt)));
            state.grid = generated.grid;
            ExtractSlots(state.grid, state.slotList);
            OrderSlots(state.slotList);
            // Nothing exists at this path yet; WriteCrossword puts the template there later,
            // together with the project that names it.
            state.TemplateFile =
                FullPath(arguments_.outDir / FolderName(number, arguments_.count) / kGeneratedTemplateName);
            made.templateLine = TemplateLine(state.TemplateFile);
            made.generatedTemplate = std::move(generated.text);
        } else {
            const LoadedTemplate& loaded =
                inputs_.templates[static_cast<size_t>(number - 1 + attempt) % inputs_.templates.size()];
            state.grid = loaded.grid;
            state.slotList = loaded.slotList;
            state.TemplateFile = loaded.file;
            made.templateLine = loaded.templateLine;
        }
        return made;
    }

    // Fills the crossword in place and tells whether every slot got a word. On false the caller
    // drops `made` and starts again from an empty grid.
    bool Complete(MadeCrossword& made, const SectionFile& section, const AvoidList& avoid, std::uint64_t seed) const {
        // The steady clock keeps the limit right when the system time is changed. The cast is
        // needed because the limit is a fractional number of seconds.
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(arguments_.timeLimit));
        CompleteFillOptions options;
        options.seed = seed;
        options.avoid = avoid;
        options.stopRequested = [&] { return Clock::now() >= deadline; };
        made.clues = FillTemplateComplete(made.state, section, inputs_.defLines, options).clues;
        // Complete means one less than SlotCount: with a SlotCount of 41, 40 filled slots are all
        // of them.
        return made.state.FilledCount == made.state.slotList.SlotCount - 1;
    }

    // to_string writes six decimals. "2.500000" becomes "2.5", and "10.000000" becomes "10." and
    // then "10"; the point stops the trimming before the zeros of the whole part.
    static std::string FormatSeconds(double seconds) {
        std::string text = std::to_string(seconds);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    const BookArguments& arguments_;
    const BookInputs& inputs_;
    std::uint64_t seed_;
    std::ostream& notes_;
    int skipped_ = 0;
};

// The pictures' fonts, one set for each thread that draws at a time.
class FontSets {
public:
    // Hands over a free set, or builds one when all are in use, so there are never more sets than
    // threads drawing at once. The caller owns it until GiveBack; if drawing throws, the set is
    // simply destroyed and a later Take builds another.
    std::unique_ptr<PictureFonts> Take() {
        std::lock_guard lock(mutex_);
        if (free_.empty()) return std::make_unique<PictureFonts>();
        std::unique_ptr<PictureFonts> fonts = std::move(free_.back());
        free_.pop_back();
        return fonts;
    }
    void GiveBack(std::unique_ptr<PictureFonts> fonts) {
        std::lock_guard lock(mutex_);
        free_.push_back(std::move(fonts));
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<PictureFonts>> free_;
};

// The crossword's folder as one set: the pictures, Question.rtf, the
// generated template and the .ipuz, and Main.cpr last.
void WriteCrossword(const fs::path& folder, const MadeCrossword& made, const BookArguments& arguments,
                    const QImage& cellPicture, FontSets& fontSets) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw UserError("Не удалось создать папку " + DisplayPath(folder) + ".");
    const Grid& grid = made.state.grid;
    std::unique_ptr<PictureFonts> fonts = fontSets.Take();
    AtomicFileSet files;
    if (!made.generatedTemplate.empty()) files.Add(folder / kGeneratedTemplateName, made.generatedTemplate);
    AddCrosswordFiles(files, folder, grid, cellPicture, *fonts, made.clues);
    // Returned before the texts are formatted and the files committed, so that another thread can
    // draw with this set meanwhile.
    fontSets.GiveBack(std::move(fonts));
    const CrosswordProperties properties = PropertiesOf(arguments, made.number);
    files.Add(folder / kPropertiesFileName, FormatProperties(properties));
    if (arguments.ipuz)
        files.Add(folder / (FolderName(made.number, arguments.count) + ".ipuz"),
                  FormatIpuz(grid, made.clues, properties));
    // Added last because KeptAnswers takes a folder without it as not made.
    files.Add(folder / kProjectFileName, FormatProjectFile(made.templateLine, grid));
    files.Commit();
}

// The filling thread counts as one of the jobs, so --jobs 4 gives 3 writers and --jobs 1 gives
// none. hardware_concurrency may return 0 when it cannot tell, hence the floor of one core.
int WriterThreads(int jobs) {
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return (jobs > 0 ? jobs : cores) - 1;
}

// `made` and `kept` together count the numbers done in this run; `repeats` sums what
// AnswerUsage::Add returns for both kinds.
struct BookTally {
    int made = 0;
    int kept = 0;
    int repeats = 0;
};

std::string ProgressText(int done, int count, const BookTally& tally, Clock::time_point start) {
    std::string text = "Книга: " + std::to_string(done) + " из " + std::to_string(count) +
                       ", повторов слов: " + std::to_string(tally.repeats);
    if (tally.made > 0 && done < count) {
        // The time is divided by the crosswords made, not by those done, since kept ones cost
        // almost nothing. With 10 made in 30 s and 20 numbers left, it shows 60 s. The test for
        // `made` above prevents a division by zero.
        const double perCrossword = std::chrono::duration<double>(Clock::now() - start).count() / tally.made;
        text += ", осталось ≈ " + std::to_string(static_cast<int>(perCrossword * (count - done) + 0.5)) + " с";
    }
    return text;
}

std::string Summary(const BookArguments& arguments, const BookTally& tally, int skipped) {
    std::string text = "Книга: " + std::to_string(arguments.count) + " " +
                       std::string(NounAfterNumber(arguments.count, "кроссворд", "кроссворда", "кроссвордов")) + " в " +
                       DisplayPath(arguments.outDir);
    if (tally.kept > 0) text += " (готовых ранее: " + std::to_string(tally.kept) + ")";
    text += "; повторов слов: " + std::to_string(tally.repeats);
    if (skipped > 0) text += "; шаблонов, не заполненных полностью: " + std::to_string(skipped);
    if (!arguments.pdfFile.empty()) text += "; PDF: " + DisplayPath(arguments.pdfFile);
    return text + "\n";
}

}  // namespace

void RunBook(const BookArguments& arguments, const fs::path& appDir, std::ostream& out, std::ostream& progress,
             bool progressShown) {
    // Loaded before the folder is created, so a bad input leaves no folder behind.
    const BookInputs inputs = LoadBookInputs(arguments, appDir);
    PrepareBookFolder(arguments.outDir);
    // Without --seed a resumed run makes the remaining crosswords from a new seed, next to those
    // kept from the old one.
    const std::uint64_t seed = arguments.seed ? *arguments.seed : ClockSeed();
    BookFiller filler(arguments, inputs, seed, progress);
    AnswerUsage usage;
    BookTally tally;
    ProgressLine line(progress, progressShown);
    const auto start = Clock::now();
    FontSets fontSets;
    {
        // The block ends the queue's life before the PDF is begun, while the inputs and font sets
        // its jobs refer to, declared outside, live longer. The second argument is 8 for --jobs 4,
        // and 4 for --jobs 1, where max stands in for the missing writers.
        WorkQueue writers(WriterThreads(arguments.jobs), 2 * std::max(1, WriterThreads(arguments.jobs)) + 2);
        for (int number = 1; number <= arguments.count; ++number) {
            const fs::path folder = arguments.outDir / FolderName(number, arguments.count);
            if (const auto kept = KeptAnswers(folder)) {
                // Kept answers are recorded just like new ones, so the crosswords that follow
                // avoid them too.
                tally.repeats += usage.Add(*kept);
                ++tally.kept;
                continue;
            }
            auto made = std::make_shared<MadeCrossword>(filler.Make(number, usage));
            // Must come before the next Make, which builds its avoid list from `usage`.
            tally.repeats += usage.Add(FilledAnswers(made->state.grid, made->state.slotList));
            ++tally.made;
            // The job may run after this iteration has ended, so it holds its own copies of the
            // shared pointer and the folder; everything taken by reference outlives the queue.
            writers.Add([&, made, folder] { WriteCrossword(folder, *made, arguments, inputs.cellPicture, fontSets); });
            line.Show(ProgressText(number, arguments.count, tally, start));
        }
        // WriteBookPdf opens every crossword's project file, kept or new, so all of them have to
        // be on disk first.
        writers.Wait();
    }
    if (!arguments.pdfFile.empty())
        WriteBookPdf(arguments, [&](int number) { return arguments.outDir / FolderName(number, arguments.count); });
    line.Finish();
    out << Summary(arguments, tally, filler.Skipped());
}

}  // namespace verdan::batch
