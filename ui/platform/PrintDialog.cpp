#include "ui/platform/PrintDialog.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "ui/platform/Dialogs.h"
#include "ui/platform/Script.h"

namespace platform {

bool RunPrintDialog(QPrinter& printer, QWidget* parent) {
    if (Script* script = Script::Active()) {
        const auto file = script->TakeFile(QStringLiteral("Печать"));
        if (!file) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*file);
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    return dialog.exec() == QDialog::Accepted;
}

bool RunPrintPreview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Просмотр печати"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* p) { paint(*p); });
    if (!Script::Active()) return dialog.exec() == QDialog::Accepted;
    if (ExecDialog(dialog) != QDialog::Accepted || !RunPrintDialog(printer, parent)) return false;
    paint(printer);
    return true;
}

}  // namespace platform
