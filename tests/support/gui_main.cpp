#include <gtest/gtest.h>

#include "tests/support/test_support.h"

#include <QApplication>

#include "tests/support/display.h"
#include "tests/support/hang_report.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    brisk::test::reportHungTests();
    const brisk::test::UserFoldersAway userFolders;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The application connects for good: the display must take the connection first.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb") {
        brisk::test::waitForDisplay();
    }
    // As the program does: only the windows that need it are native.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
