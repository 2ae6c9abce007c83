#include "render/ClueColumns.h"

#include <QFontMetricsF>
#include <QTextOption>

#include "core/Cp1251.h"
#include "render/VectorGrid.h"

namespace verdan {
namespace {

constexpr double kFit = 0.5;  // device units a line may stand over its column's bottom (rounding)

}  // namespace

std::vector<ClueBlock> ClueBlocksOf(const SlotClues& clues) {
    std::vector<ClueBlock> blocks;
    const auto add = [&](const char* heading, const std::vector<SlotClue>& list) {
        ClueBlock& block = blocks.emplace_back();
        block.heading = QString::fromUtf8(heading);
        for (const SlotClue& c : list)
            block.clues.push_back(QString::number(c.number) + ". " + QString::fromStdString(Cp1251ToUtf8(c.question)));
    };
    add(kAcrossHeading, clues.across);
    add(kDownHeading, clues.down);
    return blocks;
}

std::vector<QRectF> SplitIntoColumns(const QRectF& area, int count, double gap) {
    const double width = (area.width() - (count - 1) * gap) / count;
    std::vector<QRectF> columns;
    for (int i = 0; i < count; ++i)
        columns.emplace_back(area.left() + i * (width + gap), area.top(), width, area.height());
    return columns;
}

double ClueColumns::Text::Height() const {
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    return last.y() + last.height();
}

double ClueColumns::Text::LineHeight(int line) const { return layout->lineAt(line).height(); }

ClueColumns::ClueColumns(const std::vector<ClueBlock>& blocks, double points, const QPaintDevice* device,
                         double columnWidth) {
    const QFont clue = PrintFont(true, points, false);
    const QFont heading = PrintFont(false, points, true);
    for (const ClueBlock& block : blocks) {
        BlockTexts& texts = blocks_.emplace_back();
        texts.heading = Add(block.heading, heading, device, columnWidth, true, 0);
        texts.continued =
            Add(block.heading + QString::fromUtf8(kContinuedSuffix), heading, device, columnWidth, true, 0);
        for (const QString& text : block.clues)
            texts.clues.push_back(Add(text, clue, device, columnWidth, false, text.indexOf('.') + 1));
    }
}

ClueColumns::~ClueColumns() = default;

// `bold` characters from the start are set in bold: the clue's number.
int ClueColumns::Add(const QString& text, const QFont& font, const QPaintDevice* device, double width, bool heading,
                     int bold) {
    Text& t = texts_.emplace_back();
    t.layout = std::make_unique<QTextLayout>(text, font, device);
    t.heading = heading;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    t.layout->setTextOption(option);
    if (bold > 0) {
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        t.layout->setFormats({QTextLayout::FormatRange{0, bold, format}});
    }
    t.layout->beginLayout();
    double y = 0;
    for (QTextLine line = t.layout->createLine(); line.isValid(); line = t.layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    t.layout->endLayout();
    const double lineHeight = QFontMetricsF(font, device).height();
    t.spaceBefore = heading ? 0.6 * lineHeight : 0;
    t.spaceAfter = heading ? 0.2 * lineHeight : 0.15 * lineHeight;
    return int(texts_.size()) - 1;
}

namespace {

// The cursor of the flow: a page, a column on it and the height reached.
class Cursor {
public:
    Cursor(const ColumnPlan& plan, ClueColumns::Flow& flow) : plan_(plan), flow_(flow), y_(Column().top()) {}

    const QRectF& Column() const { return Columns(page_)[column_]; }
    bool AtTop() const { return y_ <= Column().top() + kFit; }
    double Room() const { return Column().bottom() + kFit - y_; }
    // The height of the column that comes after this one.
    double NextHeight() const {
        const bool lastOnPage = column_ + 1 == int(Columns(page_).size());
        return (lastOnPage ? Columns(page_ + 1).front() : Columns(page_)[column_ + 1]).height();
    }
    bool NextIsNewPage() const { return column_ + 1 == int(Columns(page_).size()); }

    void NextColumn() {
        if (++column_ == int(Columns(page_).size())) {
            ++page_;
            column_ = 0;
        }
        y_ = Column().top();
    }
    void Skip(double height) { y_ += height; }
    void Put(int text, int line, double lineY, double height) {
        flow_.lines.push_back({page_, text, line, QPointF(Column().left(), y_ - lineY)});
        flow_.pages = page_ + 1;
        y_ += height;
    }

private:
    const std::vector<QRectF>& Columns(int page) const { return page == 0 ? plan_.first : plan_.further; }

    const ColumnPlan& plan_;
    ClueColumns::Flow& flow_;
    int page_ = 0;
    int column_ = 0;
    double y_;
};

}  // namespace

ClueColumns::Flow ClueColumns::FlowInto(const ColumnPlan& plan) const {
    Flow flow;
    Cursor cursor(plan, flow);
    const auto putWhole = [&](int index) {
        const Text& t = texts_[index];
        if (!cursor.AtTop()) cursor.Skip(t.spaceBefore);
        for (int line = 0; line < t.layout->lineCount(); ++line)
            cursor.Put(index, line, t.layout->lineAt(line).y(), t.LineHeight(line));
        cursor.Skip(t.spaceAfter);
    };
    for (size_t b = 0; b < blocks_.size(); ++b) {
        const BlockTexts& block = blocks_[b];
        // Within a block, a column that starts a page is headed again.
        const auto nextColumn = [&] {
            const bool newPage = cursor.NextIsNewPage();
            cursor.NextColumn();
            if (newPage) putWhole(block.continued);
        };
        if (plan.blockPerColumn && b > 0 && !cursor.AtTop()) cursor.NextColumn();
        const Text& heading = texts_[block.heading];
        double need = heading.spaceBefore + heading.Height() + heading.spaceAfter;
        if (!block.clues.empty()) {
            const Text& first = texts_[block.clues.front()];
            need += first.Height() <= cursor.NextHeight() ? first.Height() : first.LineHeight(0);
        }
        if (!cursor.AtTop() && cursor.Room() < need) cursor.NextColumn();
        putWhole(block.heading);
        for (const int index : block.clues) {
            const Text& t = texts_[index];
            if (!cursor.AtTop() && cursor.Room() < t.spaceBefore + t.Height() && t.Height() <= cursor.NextHeight())
                nextColumn();
            if (!cursor.AtTop()) cursor.Skip(t.spaceBefore);
            for (int line = 0; line < t.layout->lineCount(); ++line) {
                if (!cursor.AtTop() && cursor.Room() < t.LineHeight(line)) nextColumn();
                cursor.Put(index, line, t.layout->lineAt(line).y(), t.LineHeight(line));
            }
            cursor.Skip(t.spaceAfter);
        }
    }
    return flow;
}

void ClueColumns::Draw(QPainter& painter, const PlacedLine& placed) const {
    texts_[placed.text].layout->lineAt(placed.line).draw(&painter, placed.origin);
}

}  // namespace verdan
