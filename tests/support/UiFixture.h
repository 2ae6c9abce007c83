#pragma once
// A whole program over a temporary copy of the data folder, for UI tests.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <memory>

#include "tests/support/TempDir.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/Program.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/Script.h"
#include "ui/platform/Settings.h"
#include "ui/platform/Text.h"

// Readable Qt strings in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    for (const QString& text : list) *out << ' ' << '"' << text.toStdString() << '"';
    *out << " }";
}
QT_END_NAMESPACE

namespace verdan::test {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(QCoreApplication::applicationDirPath().toStdString() + "/Def.txt", dir / "Def.txt");
        for (const char* sub : {"Base", "Panel", "Templates"})
            std::filesystem::copy(QCoreApplication::applicationDirPath().toStdString() + "/" + sub, dir / sub,
                                  std::filesystem::copy_options::recursive);
        platform::UseSettingsFile(SettingsFile());
        program = std::make_unique<Program>(platform::FromPath(dir.path()), QStringList{});
    }
    // Each test's own settings, so that nothing one test chooses reaches another.
    QString SettingsFile() const { return platform::FromPath(dir / "config/verdan/verdan.ini"); }
    // A restart: the program ends and a new one starts on the same folders and settings.
    void Restart() {
        program.reset();
        platform::UseSettingsFile(SettingsFile());
        program = std::make_unique<Program>(platform::FromPath(dir.path()), QStringList{});
    }
    void TearDown() override { program.reset(); }

    // Runs the start-up steps as the first show does.
    void Start() { form().FormShow(); }
    TForm1& form() { return program->form1(); }
    ProgramState& state() { return program->state(); }

    // Loads a template through "Открыть" with the dialog answered.
    void Open(const std::filesystem::path& file, platform::Script& script) {
        script.File(platform::FromPath(file));
        form().Open->trigger();
    }

    TempDir dir;
    std::unique_ptr<Program> program;
};

}  // namespace verdan::test
