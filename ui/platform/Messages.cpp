#include "ui/platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/platform/Script.h"

namespace platform {
namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error: return QMessageBox::Critical;
        case MessageKind::Warning: return QMessageBox::Warning;
        case MessageKind::Information: return QMessageBox::Information;
        case MessageKind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString TitleOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error: return QStringLiteral("Ошибка");
        case MessageKind::Warning: return QStringLiteral("Предупреждение");
        case MessageKind::Information: return QStringLiteral("Информация");
        case MessageKind::Confirmation: return QStringLiteral("Подтверждение");
    }
    return {};
}

// Shows the box; for a question returns true when "Да" was pressed.
bool Show(MessageKind kind, const QString& text, bool question) {
    if (Script* script = Script::Active()) {
        script->Record(kind, text);
        return question ? script->TakeAnswer(text) : true;
    }
    QMessageBox box(IconOf(kind), TitleOf(kind), QString(text).replace('\r', '\n'), QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yes = nullptr;
    if (question) {
        yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole));
    } else {
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    }
    box.exec();
    return question && box.clickedButton() == yes;
}

}  // namespace

void ShowError(const QString& text) { Show(MessageKind::Error, text, false); }
void ShowWarning(const QString& text) { Show(MessageKind::Warning, text, false); }
void ShowInformation(const QString& text) { Show(MessageKind::Information, text, false); }
bool AskWarning(const QString& text) { return Show(MessageKind::Warning, text, true); }
bool AskConfirmation(const QString& text) { return Show(MessageKind::Confirmation, text, true); }

std::optional<int> AskChoice(const QString& text, const QStringList& choices) {
    if (Script* script = Script::Active()) {
        script->Record(MessageKind::Confirmation, text);
        return script->TakeChoice(text);
    }
    QMessageBox box(QMessageBox::Question, TitleOf(MessageKind::Confirmation), QString(text).replace('\r', '\n'),
                    QMessageBox::NoButton, QApplication::activeWindow());
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices) buttons << box.addButton(choice, QMessageBox::AcceptRole);
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole));
    box.exec();
    const qsizetype index = buttons.indexOf(box.clickedButton());
    if (index < 0) return std::nullopt;
    return static_cast<int>(index);
}

}  // namespace platform
