// The output of a fill of "Большой 40x40" from General, as the window's
// "Сохранить" and verdan-batch write it: the two fonts, the two pictures
// drawn, one picture encoded as a BMP, and the three files written (through
// their temporary files, flushed to disk, renamed), beside the floor of the
// writing: the same bytes written to three new files and flushed.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>

#include <QImage>

#include "bench/support/BenchProgram.h"
#include "core/ClueList.h"
#include "core/Fill.h"
#include "core/TemplateFile.h"
#include "core/TextFile.h"
#include "render/Pictures.h"

namespace {

namespace fs = std::filesystem;

struct FilledCrossword {
    verdan::ProgramState state;
    std::vector<std::string> clues;
};

const FilledCrossword& LargeCrossword() {
    static const FilledCrossword crossword = [] {
        FilledCrossword filled;
        verdan::ProgramState& state = filled.state;
        verdan::ReadTemplate(fs::path(VERDAN_DATA_DIR) / "Templates" / "Большой 40x40.shab", state.grid);
        verdan::ExtractSlots(state.grid, state.slotList);
        verdan::OrderSlots(state.slotList);
        verdan::FillOptions options;
        options.seed = 20240501;
        filled.clues = verdan::FillTemplate(state, verdan::ReadSectionFile(verdan::bench::GeneralSectionFile()),
                                            verdan::ReadDefLines(fs::path(VERDAN_DATA_DIR) / "Def.txt"), options);
        return filled;
    }();
    return crossword;
}

const QImage& CellPicture() {
    static const QImage cell = verdan::LoadCellPicture(fs::path(VERDAN_DATA_DIR) / verdan::kBigCellPicture);
    return cell;
}

void LoadFonts(benchmark::State& state) {
    for (auto _ : state) {
        const verdan::PictureFonts fonts;
        benchmark::DoNotOptimize(&fonts);
    }
}
BENCHMARK(LoadFonts)->Unit(benchmark::kMillisecond);

void DrawBothPictures(benchmark::State& state) {
    const verdan::Grid& grid = LargeCrossword().state.grid;
    const verdan::PictureFonts fonts;
    for (auto _ : state) {
        QImage image = verdan::NewPictureSurface(grid);
        verdan::DrawPicture(image, CellPicture(), fonts, false, grid);
        verdan::DrawPicture(image, CellPicture(), fonts, true, grid);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DrawBothPictures)->Unit(benchmark::kMillisecond);

void EncodeOnePicture(benchmark::State& state) {
    const verdan::Grid& grid = LargeCrossword().state.grid;
    QImage image = verdan::NewPictureSurface(grid);
    verdan::DrawPicture(image, CellPicture(), verdan::PictureFonts(), true, grid);
    std::size_t size = 0;
    for (auto _ : state) {
        const verdan::PictureBytes bmp = verdan::EncodeBmp(image);
        benchmark::DoNotOptimize(bmp.bytes.get());
        size = bmp.size;
    }
    state.counters["MB"] = static_cast<double>(size) / (1024 * 1024);
}
BENCHMARK(EncodeOnePicture)->Unit(benchmark::kMillisecond);

void WriteCrosswordFiles(benchmark::State& state) {
    const FilledCrossword& crossword = LargeCrossword();
    const verdan::PictureFonts fonts;
    const fs::path folder = verdan::bench::BenchDir() / "pictures";
    fs::create_directories(folder);
    for (auto _ : state) {
        verdan::AtomicFileSet files;
        verdan::AddCrosswordFiles(files, folder, crossword.state.grid, CellPicture(), fonts, crossword.clues);
        files.Commit();
    }
}
BENCHMARK(WriteCrosswordFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void WriteFloor(benchmark::State& state) {
    const FilledCrossword& crossword = LargeCrossword();
    QImage image = verdan::NewPictureSurface(crossword.state.grid);
    const std::string bmp(verdan::EncodeBmp(image).View());
    const std::string clues = verdan::JoinLines(crossword.clues, true);
    const fs::path folder = verdan::bench::BenchDir() / "floor";
    fs::create_directories(folder);
    int round = 0;
    for (auto _ : state) {
        std::vector<int> files;
        for (const std::string* bytes : std::array<const std::string*, 3>{&bmp, &bmp, &clues}) {
            const fs::path file = folder / (std::to_string(round++) + ".out");
            files.push_back(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
            benchmark::DoNotOptimize(::write(files.back(), bytes->data(), bytes->size()));
        }
        for (const int fd : files) {
            ::fsync(fd);
            ::close(fd);
        }
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(WriteFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return verdan::bench::RunWindowBenchmarks(argc, argv); }
