#include "ui/platform/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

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

}  // namespace platform
