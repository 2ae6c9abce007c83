// verdan-batch: fills crossword templates and writes the window's files,
// converts exported projects into PDF, SVG and ipuz, imports ipuz files and
// builds templates, without a window. Exit status 0 on success, 2 on a
// usage error, 1 on an error (its message on standard error): nothing is
// written then, unless the files were written and only the report on
// standard output failed (a full disk behind it), as --help says.
#include <malloc.h>
#include <unistd.h>

#include <QGuiApplication>
#include <atomic>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/Parallel.h"
#include "render/PictureFont.h"
#include "tools/verdan-batch/BatchArguments.h"
#include "tools/verdan-batch/BatchCommands.h"
#include "tools/verdan-batch/BookArguments.h"
#include "tools/verdan-batch/BookCommand.h"
#include "tools/verdan-batch/ProgressLine.h"

namespace {

using namespace verdan::batch;

constexpr int kError = 1;
constexpr int kUsageError = 2;

// Standard error carries the tool's own messages: Qt's notes about the
// environment (a missing runtime folder and the like) are dropped.
void KeepOnlyQtFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

std::filesystem::path AppDir() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

// The pictures and pages are drawn off-screen; no display is needed unless one is asked for.
void RunWithoutDisplay(char* programName, const std::function<void()>& run) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QGuiApplication app(argc, argv);
    run();
}

// The fill needs no window system: it runs on another thread, and once its
// index stands (its memory at its most) the window system starts here and
// the pictures' inputs are loaded, after fontconfig has read its
// configuration on a third thread. A bad input of the fill is told before a
// missing font or cell picture, and a complete fill, which may search for
// seconds, is given up as soon as one is missing.
void Fill(const BatchArguments& arguments, char* programName) {
    ProgressLine progress(std::cerr, ::isatty(STDERR_FILENO) == 1);
    const std::filesystem::path appDir = AppDir();
    verdan::BackgroundWork fontConfiguration(verdan::LoadFontConfiguration);
    std::atomic<bool> picturesMissing = false;
    std::atomic<bool> pastItsPeak = false;
    const auto reachPeak = [&] {
        if (!pastItsPeak.exchange(true)) pastItsPeak.notify_all();
    };
    FilledCrossword filled;
    verdan::BackgroundWork fill([&] {
        try {
            filled =
                FillFromArguments(arguments, appDir, {progress, [&] { return picturesMissing.load(); }, reachPeak});
        } catch (...) {
            reachPeak();
            throw;
        }
        reachPeak();
    });
    pastItsPeak.wait(false);
    RunWithoutDisplay(programName, [&] {
        PictureInputs pictures;
        try {
            pictures = LoadPictureInputs(appDir, [&] { fontConfiguration.Wait(); });
        } catch (const std::exception&) {
            picturesMissing = true;
            fill.Wait();  // throws the fill's own error, if any, instead
            throw;
        }
        fill.Wait();
        WriteFill(arguments, filled, pictures, std::cout);
    });
}

// What was printed must have reached its reader: a full disk or /dev/full
// behind standard output is an error like any other.
void CheckOutputWritten() {
    std::cout.flush();
    if (!std::cout) throw verdan::UserError("Не удалось записать вывод программы в стандартный вывод.");
}

// Memory given back stays with the process for what comes next, instead of
// going back to the system page by page and being taken again as fresh
// pages: the fill's index becomes the pictures. Blocks of up to 32 MB (the
// most glibc allows) come from the heap, one heap for all threads, and its
// top is never trimmed.
void KeepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_ARENA_MAX, 1);
}

// Runs a command; its error, if any, goes to standard error as the tool's message.
int Reported(const std::function<void()>& command) {
    try {
        command();
        CheckOutputWritten();
    } catch (const std::exception& e) {
        std::cerr << TerminalText(verdan::ErrorMessage(e)) << '\n';
        return kError;
    }
    return 0;
}

// What `parse` makes of the command line; a usage error is told with the
// usage text, and the caller ends with kUsageError.
template <typename Parse>
auto ParsedOrTold(const Parse& parse, const std::string& usage) -> std::optional<decltype(parse())> {
    try {
        return parse();
    } catch (const UsageError& e) {
        std::cerr << "verdan-batch: " << e.what() << "\n\n" << usage;
        return std::nullopt;
    }
}

int Book(const std::vector<std::string>& words, char* programName) {
    const auto arguments = ParsedOrTold([&] { return ParseBookArguments(words); }, BookUsageText());
    if (!arguments) return kUsageError;
    if (arguments->help) return Reported([] { std::cout << BookUsageText(); });
    return Reported([&] {
        RunWithoutDisplay(programName,
                          [&] { RunBook(*arguments, AppDir(), std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1); });
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    KeepFreedMemory();
    verdan::IgnoreFileSizeSignal();
    qInstallMessageHandler(KeepOnlyQtFailures);
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (!words.empty() && words.front() == "book") return Book({words.begin() + 1, words.end()}, argv[0]);
    const auto parsed = ParsedOrTold([&] { return ParseBatchArguments(words); }, UsageText());
    if (!parsed) return kUsageError;
    const BatchArguments& arguments = *parsed;
    return Reported([&] {
        switch (arguments.command) {
            case BatchCommand::Help: std::cout << UsageText(); break;
            case BatchCommand::Info: PrintInfo(arguments.templateFile, std::cout); break;
            case BatchCommand::Fill: Fill(arguments, argv[0]); break;
            case BatchCommand::Convert: RunWithoutDisplay(argv[0], [&] { RunConvert(arguments, std::cout); }); break;
            case BatchCommand::Import: RunImport(arguments, AppDir(), std::cout); break;
            case BatchCommand::Template: RunTemplate(arguments, AppDir(), std::cout); break;
        }
    });
}
