#pragma once
// Help.rtf from the help text: the headings, paragraphs and list items of
// Help.html as Windows-1251 RTF, for users who want the help as a document.
// The help window shows Help.html itself; Help.rtf in data/ is this
// function's output, and a test keeps the two in step.
#include <QByteArray>
#include <QString>

QByteArray HelpRtf(const QString& html);
