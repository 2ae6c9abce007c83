// One QApplication for all UI tests; an unexpected message box or dialog fails the test.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/Verdan/GridDisplay.h"
#include "ui/platform/Script.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    platform::Script::OnUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    GridDisplay::SetCurtainMs(0);
    return RUN_ALL_TESTS();
}
