#include "ui/NewTemplate/TemplatePreview.h"

#include <QPainter>
#include <algorithm>

TemplatePreview::TemplatePreview(QWidget* parent) : QWidget(parent) {
    setObjectName("Preview");
    setMinimumSize(200, 200);
}

void TemplatePreview::ShowTemplate(const verdan::Grid& grid) {
    grid_ = grid;
    text_.clear();
    update();
}

void TemplatePreview::ShowText(const QString& text) {
    grid_.reset();
    text_ = text;
    update();
}

void TemplatePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(224, 224, 224));
    if (!grid_) {
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, text_);
        return;
    }
    const int columns = grid_->GridWidth, rows = grid_->GridHeight;
    const int cell = std::max(2, std::min((width() - 8) / columns, (height() - 8) / rows));
    const QPoint origin((width() - cell * columns) / 2, (height() - cell * rows) / 2);
    painter.setPen(Qt::black);
    for (int y = 1; y <= rows; ++y)
        for (int x = 1; x <= columns; ++x) {
            if (!verdan::IsLetterCode(grid_->GridCodes[x][y])) continue;
            const QRect r(origin.x() + (x - 1) * cell, origin.y() + (y - 1) * cell, cell, cell);
            painter.fillRect(r, Qt::white);
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
}
