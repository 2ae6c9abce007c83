#pragma once
// The four kinds of message box, with Russian buttons. A '\r' in a text is
// a line break; leading blanks are kept (they centre the lines).
#include <QString>

class QWidget;

namespace platform {

void ShowError(const QString& text);
void ShowWarning(const QString& text);
void ShowInformation(const QString& text);
// Yes/No questions; true for "Да".
bool AskWarning(const QString& text);
bool AskConfirmation(const QString& text);

}  // namespace platform
