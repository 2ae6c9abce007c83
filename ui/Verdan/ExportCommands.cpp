// The crossword written for printing and for other programs: PDF, SVG,
// the printer (through its preview), ipuz and the web page; and the
// crossword's properties that they show.
#include <QPrinter>

#include "core/AtomicFile.h"
#include "core/Paths.h"
#include "core/SlotClues.h"
#include "exchange/HtmlPage.h"
#include "exchange/Ipuz.h"
#include "render/PrintPages.h"
#include "render/VectorGrid.h"
#include "ui/Properties/TPropertiesForm.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/Messages.h"
#include "ui/platform/PrintDialog.h"
#include "ui/platform/SlowWorkProgress.h"
#include "ui/platform/Text.h"

namespace {

QString TemplateName(const Crossword& crossword) {
    return QString::fromStdString(verdan::CrosswordTitle(crossword.templateFile()));
}

verdan::PrintedCrossword OnScreen(const Crossword& crossword) {
    return verdan::MakePrintedCrossword(crossword.grid(), crossword.ClueLines(), crossword.Properties());
}

}  // namespace

bool TForm1::ConfirmExportWithoutWords() const {
    const int missing = verdan::CountSlotsWithoutWord(verdan::CluesOfSlots(crossword.grid(), crossword.ClueLines()));
    return missing == 0 ||
           platform::AskWarning("В кроссворде " + QString::number(missing) + " слов без ответа. Экспортировать так?");
}

std::optional<std::filesystem::path> TForm1::ChooseExportFile(const QString& title, const QString& filter,
                                                              const QString& suffix) {
    platform::FileDialogOptions options;
    options.title = title;
    options.folder = TemplatesFolder();
    options.filter = filter;
    options.defaultSuffix = suffix;
    options.fileName = TemplateName(crossword) + "." + suffix;
    options.memory = platform::kExportsFolder;
    const auto chosen = platform::GetSaveFileName(this, options);
    if (!chosen) return std::nullopt;
    return platform::ToPath(*chosen);
}

void TForm1::WriteExportFile(const std::filesystem::path& file, const std::string& bytes) {
    verdan::WriteFileAtomically(file, bytes);
    ShowWritten(QStringLiteral("Записан файл"), file);
}

// The pages are laid out once the file is chosen, with a progress dialog
// when that takes long.
void TForm1::miExportPdfClick() {
    if (platform::IsBusy() || !ConfirmExportWithoutWords()) return;
    const auto file = ChooseExportFile("Экспорт в PDF", "Файлы PDF (*.pdf)", "pdf");
    if (!file) return;
    platform::BusyScope busy;
    platform::SlowWorkProgress progress(this, "Экспорт в PDF");
    const std::string pdf = verdan::EncodePdf(
        OnScreen(crossword), [&](int page) { progress.Step("Вёрстка страницы " + QString::number(page) + "..."); });
    WriteExportFile(*file, pdf);
}

// The grid only: a dialog chooses the blank grid or the solution.
void TForm1::miExportSvgClick() {
    if (platform::IsBusy() || !ConfirmExportWithoutWords()) return;
    const auto choice = platform::AskChoice("Какую сетку записать в SVG?", {"Пустую, с номерами", "С ответами"});
    if (!choice) return;
    if (const auto file = ChooseExportFile("Экспорт в SVG", "Файлы SVG (*.svg)", "svg"))
        WriteExportFile(*file, verdan::EncodeSvg(crossword.grid(), *choice == 1, crossword.Title()));
}

void TForm1::miPrintClick() {
    if (platform::IsBusy() || !ConfirmExportWithoutWords()) return;
    const verdan::PrintedCrossword pages = OnScreen(crossword);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QString::fromStdString(pages.properties.title));
    platform::RunPrintPreview(printer, this, [&](QPrinter& device) { verdan::PaintCrosswordPages(device, pages); });
}

void TForm1::miExportIpuzClick() {
    if (platform::IsBusy() || !ConfirmExportWithoutWords()) return;
    const std::string ipuz = verdan::FormatIpuz(crossword.grid(), crossword.ClueLines(), crossword.Properties());
    if (const auto file = ChooseExportFile("Экспорт в ipuz", "Файлы ipuz (*.ipuz)", "ipuz"))
        WriteExportFile(*file, ipuz);
}

void TForm1::miExportHtmlClick() {
    if (platform::IsBusy() || !ConfirmExportWithoutWords()) return;
    const std::string page = verdan::FormatHtmlPage(crossword.grid(), crossword.ClueLines(), crossword.Properties());
    if (const auto file = ChooseExportFile("Экспорт в HTML", "Веб-страницы (*.html)", "html"))
        WriteExportFile(*file, page);
}

void TForm1::miPropertiesClick() {
    if (platform::IsBusy()) return;
    if (const auto properties = EditCrosswordProperties(this, crossword.GivenProperties(), TemplateName(crossword)))
        crossword.SetProperties(*properties);
}
