#pragma once
// Scripting of message boxes and dialogs for tests. While a Script exists,
// nothing is shown: every box is recorded, questions take the queued
// answers in order and dialogs the queued file names or fonts. A question or
// dialog without a queued answer is reported through OnUnexpected.
#include <QFont>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QDialog;

namespace platform {

enum class MessageKind { Error, Warning, Information, Confirmation };

struct ShownMessage {
    MessageKind kind;
    QString text;
};

// A file dialog as it would have opened: its title, the folder it starts in
// and the name it offers.
struct ShownFileDialog {
    QString title;
    QString folder;
    QString fileName;
};

class Script {
public:
    Script();
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    static Script* Active();
    // Called for a question or dialog that nothing was queued for.
    static inline std::function<void(const QString&)> OnUnexpected;

    Script& Answer(bool yes);           // the next question
    Script& File(const QString& path);  // the next open or save dialog
    Script& Cancel();                   // the next dialog is cancelled
    Script& Font(const QFont& font);    // the next font dialog
    Script& Choose(int index);          // the next choice among buttons; -1 cancels it
    // The next dialog of the program's own (the print preview, the
    // crossword's properties) is shown, and `drive` runs on it once it is
    // open: it reads and fills it and closes it.
    Script& Dialog(std::function<void(QDialog&)> drive);

    const std::vector<ShownMessage>& Messages() const { return messages_; }
    const std::vector<ShownFileDialog>& FileDialogs() const { return fileDialogs_; }
    QStringList Texts() const;
    bool AllConsumed() const {
        return answers_.empty() && files_.empty() && fonts_.empty() && choices_.empty() && dialogs_.empty();
    }

    // Used by the message and dialog wrappers.
    void Record(MessageKind kind, const QString& text) { messages_.push_back({kind, text}); }
    void Record(ShownFileDialog dialog) { fileDialogs_.push_back(std::move(dialog)); }
    bool TakeAnswer(const QString& question);
    std::optional<QString> TakeFile(const QString& what);
    std::optional<QFont> TakeFont();
    std::optional<int> TakeChoice(const QString& question);
    std::optional<std::function<void(QDialog&)>> TakeDialog(const QString& what);

private:
    Script* previous_;
    std::vector<ShownMessage> messages_;
    std::vector<ShownFileDialog> fileDialogs_;
    std::deque<bool> answers_;
    std::deque<std::optional<QString>> files_;
    std::deque<std::optional<QFont>> fonts_;
    std::deque<int> choices_;
    std::deque<std::function<void(QDialog&)>> dialogs_;
};

}  // namespace platform
