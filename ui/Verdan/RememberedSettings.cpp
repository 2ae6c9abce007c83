// What the main window keeps between runs: its geometry and splitter, the
// memo's font and alignment, the chosen section and the complete fill's
// time limit. Each value read back is checked; anything missing or
// unreadable keeps the start-up default.
#include <QTextDocument>

#include "core/WordBase.h"
#include "ui/Verdan/FillTimeLimits.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/SettingKeys.h"

namespace {

using platform::ReadSetting;
using platform::SaveSetting;
namespace setting = platform::setting;

struct NamedAlignment {
    const char* name;
    Qt::Alignment alignment;
};
constexpr NamedAlignment kAlignments[] = {
    {"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}};

}  // namespace

void TForm1::RestoreSettings() {
    restoreGeometry(ReadSetting(setting::MainWindowGeometry).toByteArray());
    Splitter1->restoreState(ReadSetting(setting::MainWindowSplitter).toByteArray());
    if (const QVariant font = ReadSetting(setting::MemoFont); !font.isNull()) {
        QFont chosen;
        chosen.fromString(font.toString());
        Question->setFont(chosen);
    }
    const QString alignment = ReadSetting(setting::MemoAlignment).toString();
    for (const auto& a : kAlignments)
        if (alignment == a.name) ApplyQuestionAlignment(a.alignment);
    display->SetScale(ReadSetting(setting::GridScale).toInt());
    const int timeLimit = ReadSetting(setting::FillTimeLimitMs).toInt();  // a value not offered keeps the default
    for (size_t i = 0; i < kFillTimeLimits.size(); ++i)
        if (timeLimit == kFillTimeLimits[i].ms) {
            FillTimeLimitMs = timeLimit;
            TimeLimitItems[i]->setChecked(true);
        }
}

void TForm1::SaveWindowSettings() {
    SaveSetting(setting::MainWindowGeometry, saveGeometry());
    SaveSetting(setting::MainWindowSplitter, Splitter1->saveState());
}

void TForm1::SaveMemoSettings() {
    SaveSetting(setting::MemoFont, Question->font().toString());
    const Qt::Alignment alignment = Question->document()->defaultTextOption().alignment();
    for (const auto& a : kAlignments)
        if (alignment & a.alignment) SaveSetting(setting::MemoAlignment, a.name);
}

int TForm1::RememberedSection() const {
    const QString name = ReadSetting(setting::FillSection).toString();
    for (size_t i = 0; i < verdan::kSections.size(); ++i)
        if (name == verdan::kSections[i].name) return static_cast<int>(i);
    return 0;
}

void TForm1::RememberTimeLimit() { SaveSetting(setting::FillTimeLimitMs, FillTimeLimitMs); }

void TForm1::RememberSection(int section) { SaveSetting(setting::FillSection, verdan::kSections[section].name); }
