// What the main window keeps between runs: its geometry and splitter, the
// memo's font and alignment, the chosen section and the complete fill's
// time limit. Each value read back is checked; anything missing or
// unreadable keeps the start-up default.
#include <QTextDocument>

#include "core/WordBase.h"
#include "ui/Verdan/FillTimeLimits.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/Settings.h"

namespace {

const QString kGeometry = "MainWindow/geometry";
const QString kSplitter = "MainWindow/splitter";
const QString kMemoFont = "Memo/font";
const QString kMemoAlignment = "Memo/alignment";
const QString kSection = "Fill/section";
const QString kTimeLimit = "Fill/timeLimitMs";

struct NamedAlignment {
    const char* name;
    Qt::Alignment alignment;
};
constexpr NamedAlignment kAlignments[] = {
    {"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}};

}  // namespace

void TForm1::RestoreSettings() {
    QSettings& settings = platform::Settings();
    restoreGeometry(settings.value(kGeometry).toByteArray());
    Splitter1->restoreState(settings.value(kSplitter).toByteArray());
    QFont font;
    if (settings.contains(kMemoFont) && font.fromString(settings.value(kMemoFont).toString())) Question->setFont(font);
    const QString alignment = settings.value(kMemoAlignment).toString();
    for (const auto& a : kAlignments)
        if (alignment == a.name) ApplyQuestionAlignment(a.alignment);
    const int timeLimit = settings.value(kTimeLimit).toInt();
    for (size_t i = 0; i < kFillTimeLimits.size(); ++i)
        if (timeLimit == kFillTimeLimits[i].ms) {
            FillTimeLimitMs = timeLimit;
            TimeLimitItems[i]->setChecked(true);
        }
}

void TForm1::SaveWindowSettings() {
    platform::Settings().setValue(kGeometry, saveGeometry());
    platform::SaveSetting(kSplitter, Splitter1->saveState());
}

void TForm1::SaveMemoSettings() {
    platform::Settings().setValue(kMemoFont, Question->font().toString());
    const Qt::Alignment alignment = Question->document()->defaultTextOption().alignment();
    for (const auto& a : kAlignments)
        if (alignment & a.alignment) platform::Settings().setValue(kMemoAlignment, a.name);
    platform::Settings().sync();
}

int TForm1::RememberedSection() const {
    const QString name = platform::Settings().value(kSection).toString();
    for (size_t i = 0; i < verdan::kSections.size(); ++i)
        if (name == verdan::kSections[i].name) return static_cast<int>(i);
    return 0;
}

void TForm1::RememberTimeLimit() { platform::SaveSetting(kTimeLimit, FillTimeLimitMs); }

void TForm1::RememberSection(int section) { platform::SaveSetting(kSection, verdan::kSections[section].name); }
