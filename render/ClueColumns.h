#pragma once
// The clue blocks of a printed crossword flowed into columns over as many
// pages as they need. A heading stays with the first clue of its block; a
// clue that does not fit in what is left of a column starts the next one,
// and a clue taller than a whole column goes on line by line into the next
// columns, so no text is ever lost. A block that goes on over a page break
// is headed there by its heading with "(продолжение)".
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "core/SlotClues.h"

namespace verdan {

inline constexpr char kAcrossHeading[] = "ПО ГОРИЗОНТАЛИ";
inline constexpr char kDownHeading[] = "ПО ВЕРТИКАЛИ";
inline constexpr char kContinuedSuffix[] = " (продолжение)";

struct ClueBlock {
    QString heading;
    std::vector<QString> clues;  // "12. question"
};
// The across block, then the down block.
std::vector<ClueBlock> ClueBlocksOf(const SlotClues& clues);

// Where the columns of each page stand: those of the first clue page, then
// those of every further page.
struct ColumnPlan {
    std::vector<QRectF> first;
    std::vector<QRectF> further;
    // The second block starts a column of its own.
    bool blockPerColumn = false;
};

// Columns `count` of equal width with a gap between them, filling `area`.
std::vector<QRectF> SplitIntoColumns(const QRectF& area, int count, double gap);

class ClueColumns {
public:
    // The text laid out in `points` for `device`, at the width of the plan's columns.
    ClueColumns(const std::vector<ClueBlock>& blocks, double points, const QPaintDevice* device, double columnWidth);
    ~ClueColumns();

    struct PlacedLine {
        int page;  // 0: the first clue page
        int text;  // which laid-out text
        int line;  // which of its lines
        QPointF origin;
    };
    struct Flow {
        std::vector<PlacedLine> lines;
        int pages = 0;
    };
    Flow FlowInto(const ColumnPlan& plan) const;

    void Draw(QPainter& painter, const PlacedLine& placed) const;

private:
    struct Text {
        std::unique_ptr<QTextLayout> layout;
        bool heading = false;
        double spaceBefore = 0;  // unless it opens a column
        double spaceAfter = 0;
        double Height() const;
        double LineHeight(int line) const;
    };
    struct BlockTexts {
        int heading;    // index into texts_
        int continued;  // the heading with "(продолжение)"
        std::vector<int> clues;
    };
    int Add(const QString& text, const QFont& font, const QPaintDevice* device, double width, bool heading, int bold);

    std::vector<Text> texts_;
    std::vector<BlockTexts> blocks_;
};

}  // namespace verdan
