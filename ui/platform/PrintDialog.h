#pragma once
// The system's print dialog. Tests script it through platform::Script: the
// queued file name becomes a PDF file the printer writes, a cancel cancels.
class QPrinter;
class QWidget;

namespace platform {

// True when printing was confirmed; the printer then holds the chosen settings.
bool RunPrintDialog(QPrinter& printer, QWidget* parent);

}  // namespace platform
