// The crossword written for printing and for other programs: PDF, SVG,
// the printer and ipuz.
#include <QPrinter>

#include "core/AtomicFile.h"
#include "core/Paths.h"
#include "exchange/Ipuz.h"
#include "render/PrintPages.h"
#include "render/VectorGrid.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/Messages.h"
#include "ui/platform/PrintDialog.h"
#include "ui/platform/Text.h"

namespace {

QString Title(const Crossword& crossword) { return QString::fromStdString(crossword.Title()); }

verdan::PrintedCrossword OnScreen(const Crossword& crossword) {
    return verdan::MakePrintedCrossword(crossword.grid(), crossword.ClueLines(), {crossword.Title(), {}, {}});
}

}  // namespace

std::optional<std::filesystem::path> TForm1::ChooseExportFile(const QString& title, const QString& filter,
                                                              const QString& suffix) {
    platform::FileDialogOptions options;
    options.title = title;
    options.folder = TemplatesFolder();
    options.filter = filter;
    options.defaultSuffix = suffix;
    options.fileName = Title(crossword) + "." + suffix;
    const auto chosen = platform::GetSaveFileName(this, options);
    if (!chosen) return std::nullopt;
    return platform::ToPath(*chosen);
}

void TForm1::miExportPdfClick() {
    if (platform::IsBusy()) return;
    const std::string pdf = verdan::EncodePdf(OnScreen(crossword));
    if (const auto file = ChooseExportFile("Экспорт в PDF", "Файлы PDF (*.pdf)", "pdf"))
        verdan::WriteFileAtomically(*file, pdf);
}

// The grid only: a dialog chooses the blank grid or the solution.
void TForm1::miExportSvgClick() {
    if (platform::IsBusy()) return;
    const auto choice = platform::AskChoice("Какую сетку записать в SVG?", {"Пустую, с номерами", "С ответами"});
    if (!choice) return;
    if (const auto file = ChooseExportFile("Экспорт в SVG", "Файлы SVG (*.svg)", "svg"))
        verdan::WriteFileAtomically(*file, verdan::EncodeSvg(crossword.grid(), *choice == 1, Title(crossword).toStdString()));
}

void TForm1::miPrintClick() {
    if (platform::IsBusy()) return;
    const verdan::PrintedCrossword pages = OnScreen(crossword);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(Title(crossword));
    if (platform::RunPrintDialog(printer, this)) verdan::PaintCrosswordPages(printer, pages);
}

void TForm1::miExportIpuzClick() {
    if (platform::IsBusy()) return;
    const std::string ipuz = verdan::FormatIpuz(crossword.grid(), crossword.ClueLines(), {crossword.Title(), {}, {}});
    if (const auto file = ChooseExportFile("Экспорт в ipuz", "Файлы ipuz (*.ipuz)", "ipuz"))
        verdan::WriteFileAtomically(*file, ipuz);
}
