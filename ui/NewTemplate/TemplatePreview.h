#pragma once
// A template drawn small: its letter cells white in black lines on grey,
// scaled to the widget, centred. Shows a text instead when there is no
// template to show.
#include <QWidget>
#include <optional>

#include "core/Grid.h"

class TemplatePreview : public QWidget {
    Q_OBJECT
public:
    explicit TemplatePreview(QWidget* parent);

    void ShowTemplate(const verdan::Grid& grid);
    void ShowText(const QString& text);
    const std::optional<verdan::Grid>& Shown() const { return grid_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<verdan::Grid> grid_;
    QString text_;
};
