#include "ui/platform/DisabledReason.h"

#include <QEvent>

namespace platform {
namespace {

class ReasonHint : public QObject {
public:
    ReasonHint(QAbstractButton* button, std::function<QString()> reason)
        : QObject(button), button_(button), reason_(std::move(reason)) {
        button->installEventFilter(this);
        Update();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ToolTip || event->type() == QEvent::EnabledChange) Update();
        return false;
    }

private:
    void Update() { button_->setToolTip(button_->isEnabled() ? QString() : reason_()); }

    QAbstractButton* button_;
    std::function<QString()> reason_;
};

}  // namespace

void ExplainWhenDisabled(QAbstractButton* button, std::function<QString()> reason) {
    new ReasonHint(button, std::move(reason));
}

}  // namespace platform
