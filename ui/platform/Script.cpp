#include "ui/platform/Script.h"

namespace platform {
namespace {
Script* g_active = nullptr;

void Unexpected(const QString& what) {
    if (Script::OnUnexpected) Script::OnUnexpected(what);
}
}  // namespace

Script::Script() : previous_(g_active) { g_active = this; }
Script::~Script() { g_active = previous_; }
Script* Script::Active() { return g_active; }

Script& Script::Answer(bool yes) {
    answers_.push_back(yes);
    return *this;
}
Script& Script::File(const QString& path) {
    files_.push_back(path);
    return *this;
}
Script& Script::Cancel() {
    files_.push_back(std::nullopt);
    return *this;
}
Script& Script::Font(const QFont& font) {
    fonts_.push_back(font);
    return *this;
}
Script& Script::Choose(int index) {
    choices_.push_back(index);
    return *this;
}

Script& Script::Dialog(std::function<void(QDialog&)> drive) {
    dialogs_.push_back(std::move(drive));
    return *this;
}

std::optional<std::function<void(QDialog&)>> Script::TakeDialog(const QString& what) {
    if (dialogs_.empty()) {
        Unexpected("unexpected dialog: " + what);
        return std::nullopt;
    }
    auto drive = std::move(dialogs_.front());
    dialogs_.pop_front();
    return drive;
}

QStringList Script::Texts() const {
    QStringList texts;
    for (const auto& m : messages_) texts << m.text;
    return texts;
}

bool Script::TakeAnswer(const QString& question) {
    if (answers_.empty()) {
        Unexpected("unexpected question: " + question);
        return false;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

std::optional<QString> Script::TakeFile(const QString& what) {
    if (files_.empty()) {
        Unexpected("unexpected dialog: " + what);
        return std::nullopt;
    }
    const bool cancelled = !files_.front().has_value();
    const QString path = files_.front().value_or(QString());
    files_.pop_front();
    if (cancelled) return std::nullopt;
    return path;
}

std::optional<QFont> Script::TakeFont() {
    if (fonts_.empty()) {
        Unexpected("unexpected font dialog");
        return std::nullopt;
    }
    auto font = fonts_.front();
    fonts_.pop_front();
    return font;
}

std::optional<int> Script::TakeChoice(const QString& question) {
    if (choices_.empty()) {
        Unexpected("unexpected choice: " + question);
        return std::nullopt;
    }
    const int index = choices_.front();
    choices_.pop_front();
    if (index < 0) return std::nullopt;
    return index;
}

}  // namespace platform
