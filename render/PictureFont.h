#pragma once
// A font of the pictures, loaded once from its file for all the texts of a
// picture. Fontconfig names the file of the bold face of the first family
// that is installed (the classic name first, then its Linux substitutes), so
// Qt's font database, every installed font, is never built. The text is laid
// out as QPainter::drawText lays out one line (kerned advances, the baseline
// at the font's ascent), so the pixels are those drawText gives.
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <QStringList>

namespace verdan {

inline constexpr int kPictureDotsPerInch = 96;

// Has fontconfig read its configuration and its lists of fonts, which the
// first PictureFont otherwise waits for (several milliseconds): a program
// may have it done on another thread while it does something else.
void LoadFontConfiguration();

class PictureFont {
public:
    // Bold, `points` at kPictureDotsPerInch. Throws UserError when no file
    // of the families (nor fontconfig's nearest font) loads.
    PictureFont(const QStringList& families, int points);

    // One line of text with its top left corner at (x, y), in the pen's
    // colour, on a clear background. Line breaks draw nothing, as in drawText.
    void Write(QPainter& painter, int x, int y, const QString& text) const;

private:
    QRawFont raw_;
};

}  // namespace verdan
