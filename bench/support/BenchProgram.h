#pragma once
// The whole program for the window benchmarks: offscreen, over a copy of the
// data folder in BenchDir, with every message box scripted so that none
// waits for a click (an unexpected one ends the run).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/inputs/BenchInputs.h"
#include "ui/Verdan/GridDisplay.h"
#include "ui/Verdan/Program.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/Script.h"
#include "ui/platform/Text.h"

namespace verdan::bench {

// AppDir of the benchmarked program: Def.txt, Base/, Panel/, Templates/.
inline const std::filesystem::path& BenchAppDir() {
    static const std::filesystem::path dir = [] {
        const auto app = BenchDir() / "app";
        std::filesystem::copy(VERDAN_DATA_DIR, app, std::filesystem::copy_options::recursive);
        return app;
    }();
    return dir;
}

// The section the section editor opens first ("<Общий>").
inline std::filesystem::path GeneralSectionFile() { return BenchAppDir() / "Base" / "General.bs"; }

// The program as main() starts it, its main window on the screen.
inline std::unique_ptr<Program> StartProgram() {
    auto program = std::make_unique<Program>(platform::FromPath(BenchAppDir()), QStringList{});
    program->form1().show();
    program->form1().FormShow();
    QCoreApplication::processEvents();
    return program;
}

// The same with a synthetic section of `records` records as "<Общий>".
inline std::unique_ptr<Program> StartProgramOnSection(int records) {
    std::filesystem::copy_file(SyntheticSectionFile(records), GeneralSectionFile(),
                               std::filesystem::copy_options::overwrite_existing);
    return StartProgram();
}

// The platform the program needs before Google Benchmark runs `argv`'s benchmarks.
inline int RunWindowBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", (BenchDir() / "data-home").c_str());
    qputenv("XDG_CONFIG_HOME", (BenchDir() / "config-home").c_str());  // the program's settings
    QApplication app(argc, argv);
    GridDisplay::SetCurtainMs(0);
    platform::Script script;
    platform::Script::OnUnexpected = [](const QString& what) {
        std::fprintf(stderr, "unexpected question or dialog: %s\n", what.toUtf8().constData());
        std::abort();
    };
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace verdan::bench
