#pragma once
// The four kinds of message box, with Russian buttons. A '\r' in a text is
// a line break; leading blanks are kept (they centre the lines).
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace platform {

void ShowError(const QString& text);
void ShowWarning(const QString& text);
void ShowInformation(const QString& text);
// Yes/No questions; true for "Да".
bool AskWarning(const QString& text);
bool AskConfirmation(const QString& text);
// A question answered with one of `choices` or "Отмена": the index of the
// choice, nullopt for "Отмена".
std::optional<int> AskChoice(const QString& text, const QStringList& choices);

}  // namespace platform
