#pragma once
// Measures the drawing of a PDF page: one strip of pixels across the page,
// rendered by pdftoppm without smoothing, and the dark runs on it.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <vector>

#include "tests/support/Poppler.h"
#include "tests/support/TempDir.h"

namespace verdan::test {

inline constexpr int kRasterDpi = 600;
inline double PixelsToMm(double pixels) { return pixels * 25.4 / kRasterDpi; }
inline double PixelsToPoints(double pixels) { return pixels * 72.0 / kRasterDpi; }

struct DarkRun {
    int start, length;  // pixels
    double Centre() const { return start + length / 2.0; }
};

// The dark runs of the row of pixels at `yPoints` from the top of `page` (from 1).
inline std::vector<DarkRun> DarkRunsAcross(const std::filesystem::path& pdf, int page, double yPoints) {
    TempDir dir;
    const int y = int(yPoints * kRasterDpi / 72.0);
    const QString out = QString::fromStdString((dir / "strip").string());
    RunPoppler("pdftoppm", {"-r",
                            QString::number(kRasterDpi),
                            "-f",
                            QString::number(page),
                            "-l",
                            QString::number(page),
                            "-gray",
                            "-aa",
                            "no",
                            "-aaVector",
                            "no",
                            "-y",
                            QString::number(y),
                            "-H",
                            "1",
                            "-W",
                            "100000",
                            "-singlefile",
                            PdfArg(pdf),
                            out});
    const QImage strip(out + ".pgm");
    EXPECT_FALSE(strip.isNull()) << "pdftoppm wrote no strip";
    std::vector<DarkRun> runs;
    for (int x = 0; x < strip.width(); ++x) {
        if (qGray(strip.pixel(x, 0)) >= 128) continue;
        if (!runs.empty() && runs.back().start + runs.back().length == x)
            ++runs.back().length;
        else
            runs.push_back({x, 1});
    }
    return runs;
}

}  // namespace verdan::test
