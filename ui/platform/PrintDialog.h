#pragma once
// The system's print dialog. Tests script it through platform::Script: the
// queued file name becomes a PDF file the printer writes, a cancel cancels.
#include <functional>

class QPrinter;
class QWidget;

namespace platform {

// True when printing was confirmed; the printer then holds the chosen settings.
bool RunPrintDialog(QPrinter& printer, QWidget* parent);

// The pages that `paint` draws in the print preview, from which the user
// prints them; true when printed. Under a Script the preview is a dialog
// like any other, and its print button the scripted print dialog.
bool RunPrintPreview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter&)>& paint);

}  // namespace platform
