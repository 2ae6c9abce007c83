// One QApplication for all UI tests; an unexpected message box or dialog fails the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "ui/Verdan/GridDisplay.h"
#include "ui/platform/QtRussian.h"
#include "ui/platform/Script.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A start of the program registers the template association: keep it in the
    // build tree, out of the user's own data folder.
    const auto dataHome = std::filesystem::canonical("/proc/self/exe").parent_path() / "test-data-home";
    qputenv("XDG_DATA_HOME", dataHome.c_str());
    // Settings, too, stay in the build tree (the fixture gives each test its own file).
    const auto configHome = std::filesystem::canonical("/proc/self/exe").parent_path() / "test-config-home";
    qputenv("XDG_CONFIG_HOME", configHome.c_str());
    QApplication app(argc, argv);
    platform::InstallQtRussian();
    ::testing::InitGoogleTest(&argc, argv);
    platform::Script::OnUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    GridDisplay::SetCurtainMs(0);
    return RUN_ALL_TESTS();
}
