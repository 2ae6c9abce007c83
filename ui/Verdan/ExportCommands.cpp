// The crossword written for printing and for other programs: PDF, SVG,
// the printer and ipuz.
#include <QPrinter>

#include "core/AtomicFile.h"
#include "core/Paths.h"
#include "exchange/Ipuz.h"
#include "render/PrintPages.h"
#include "render/VectorGrid.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/Messages.h"
#include "ui/platform/PrintDialog.h"
#include "ui/platform/Text.h"

namespace {

QString Title(const TForm1& form) { return QString::fromStdString(verdan::CrosswordTitle(form.state.TemplateFile)); }

verdan::PrintedCrossword OnScreen(const TForm1& form) {
    return verdan::MakePrintedCrossword(form.state.grid, form.QuestionLines(),
                                        verdan::CrosswordTitle(form.state.TemplateFile));
}

}  // namespace

std::optional<std::filesystem::path> TForm1::ChooseExportFile(const QString& title, const QString& filter,
                                                              const QString& suffix) {
    platform::FileDialogOptions options;
    options.title = title;
    options.folder = TemplatesFolder();
    options.filter = filter;
    options.defaultSuffix = suffix;
    options.fileName = Title(*this) + "." + suffix;
    const auto chosen = platform::GetSaveFileName(this, options);
    if (!chosen) return std::nullopt;
    return platform::ToPath(*chosen);
}

void TForm1::miExportPdfClick() {
    if (platform::IsBusy()) return;
    const std::string pdf = verdan::EncodePdf(OnScreen(*this));
    if (const auto file = ChooseExportFile("Экспорт в PDF", "Файлы PDF (*.pdf)", "pdf"))
        verdan::WriteFileAtomically(*file, pdf);
}

// The grid only: a dialog chooses the blank grid or the solution.
void TForm1::miExportSvgClick() {
    if (platform::IsBusy()) return;
    const auto choice = platform::AskChoice("Какую сетку записать в SVG?", {"Пустую, с номерами", "С ответами"});
    if (!choice) return;
    if (const auto file = ChooseExportFile("Экспорт в SVG", "Файлы SVG (*.svg)", "svg"))
        verdan::WriteFileAtomically(*file, verdan::EncodeSvg(state.grid, *choice == 1, Title(*this).toStdString()));
}

void TForm1::miPrintClick() {
    if (platform::IsBusy()) return;
    const verdan::PrintedCrossword crossword = OnScreen(*this);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(Title(*this));
    if (platform::RunPrintDialog(printer, this)) verdan::PaintCrosswordPages(printer, crossword);
}

void TForm1::miExportIpuzClick() {
    if (platform::IsBusy()) return;
    const std::string ipuz = verdan::FormatIpuz(state.grid, QuestionLines(), verdan::CrosswordTitle(state.TemplateFile));
    if (const auto file = ChooseExportFile("Экспорт в ipuz", "Файлы ipuz (*.ipuz)", "ipuz"))
        verdan::WriteFileAtomically(*file, ipuz);
}
