#include "render/PictureFont.h"

#include <fontconfig/fontconfig.h>

#include <QGlyphRun>
#include <memory>
#include <optional>

#include "core/Errors.h"

namespace verdan {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

bool HasFamily(FcPattern* font, const QString& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (family.compare(QString::fromUtf8(reinterpret_cast<const char*>(name)), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The file of the bold upright face fontconfig matches to `family`; with
// `installedOnly`, only when the match is that family (fontconfig otherwise
// answers with its nearest font).
std::optional<QString> BoldFaceFile(const QString& family, bool installedOnly) {
    const Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || (installedOnly && !HasFamily(match.get(), family)) ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    return QString::fromUtf8(reinterpret_cast<const char*>(file));
}

QRawFont LoadFirstFont(const QStringList& families, qreal pixels) {
    for (const bool installedOnly : {true, false})
        for (const QString& family : families)
            if (const auto file = BoldFaceFile(family, installedOnly)) {
                QRawFont font(*file, pixels);
                if (font.isValid()) return font;
            }
    throw UserError("Не найден шрифт для рисунков кроссворда: " + families.join(", ").toStdString() + ".");
}

bool IsLineBreak(QChar c) { return c == u'\n' || c == u'\r' || c == u'\f'; }

}  // namespace

void LoadFontConfiguration() { FcInit(); }

PictureFont::PictureFont(const QStringList& families, int points)
    : raw_(LoadFirstFont(families, qRound(points * kPictureDotsPerInch / 72.0))) {}

void PictureFont::Write(QPainter& painter, int x, int y, const QString& text) const {
    QString line = text;
    line.removeIf(IsLineBreak);
    const QList<quint32> glyphs = raw_.glyphIndexesForString(line);
    if (glyphs.isEmpty()) return;
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal pen = 0;
    for (const QPointF& advance : raw_.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances)) {
        positions.append(QPointF(pen, raw_.ascent()));
        pen += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(x, y), run);
}

}  // namespace verdan
