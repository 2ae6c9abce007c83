#include "tools/help-rtf/HelpRtf.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include "core/Cp1251.h"

namespace {

// RTF text: the markup characters escaped, cp1251 letters as \'hh, and any
// other character as \uN with "?" for readers without Unicode.
QByteArray RtfText(const QString& text) {
    QByteArray rtf;
    for (const char32_t ch : text.toUcs4()) {
        if (ch == '\\' || ch == '{' || ch == '}') {
            rtf += '\\';
            rtf += static_cast<char>(ch);
        } else if (ch < 0x80) {
            rtf += static_cast<char>(ch);
        } else if (const int byte = verdan::UnicodeToCp1251(ch); byte >= 0) {
            rtf += QByteArray("\\'") + QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            rtf += "\\u" + QByteArray::number(static_cast<int>(ch)) + '?';
        }
    }
    return rtf;
}

// The paragraph's markup before its text and after it.
struct BlockStyle {
    const char* before;
    const char* after;
};

BlockStyle StyleOf(const QTextBlock& block) {
    switch (block.blockFormat().headingLevel()) {
        case 1: return {"\\pard\\qc\\sa240\\b\\fs32 ", "\\b0\\fs24\\par"};
        case 2: return {"\\pard\\ql\\sb240\\sa120\\b\\fs28 ", "\\b0\\fs24\\par"};
        case 3: return {"\\pard\\ql\\sb120\\sa120\\b\\fs26 ", "\\b0\\fs24\\par"};
        default: break;
    }
    if (block.textList()) return {"\\pard\\ql\\li360\\fi-240\\sa60\\bullet\\tab ", "\\par"};
    return {"\\pard\\ql\\sa120 ", "\\par"};
}

}  // namespace

QByteArray HelpRtf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\froman\\fcharset204 Times New Roman;}}\r\n"
        "\\fs24\r\n";
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text().trimmed();
        if (text.isEmpty()) continue;
        const BlockStyle style = StyleOf(block);
        rtf += style.before + RtfText(text) + style.after + "\r\n";
    }
    return rtf + "}\r\n";
}
