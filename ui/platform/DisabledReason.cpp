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

// The action's hint is set before a widget shows it, so the reason is
// always the current one; a tool button copies it from its action.
class ActionReasonHint : public QObject {
public:
    ActionReasonHint(QAction* action, QString hint, std::function<QString()> reason)
        : QObject(action), action_(action), hint_(std::move(hint)), reason_(std::move(reason)) {
        for (QObject* shown : action->associatedObjects()) shown->installEventFilter(this);
        connect(action, &QAction::changed, this, &ActionReasonHint::Update);
        Update();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) Update();
        return false;
    }

private:
    void Update() {
        const QString tip = action_->isEnabled() ? hint_ : reason_();
        if (action_->toolTip() != tip) action_->setToolTip(tip);  // which emits changed again
    }

    QAction* action_;
    QString hint_;
    std::function<QString()> reason_;
};

}  // namespace

void ExplainWhenDisabled(QAbstractButton* button, std::function<QString()> reason) {
    new ReasonHint(button, std::move(reason));
}

void ExplainWhenDisabled(QAction* action, const QString& hint, std::function<QString()> reason) {
    new ActionReasonHint(action, hint, std::move(reason));
}

}  // namespace platform
