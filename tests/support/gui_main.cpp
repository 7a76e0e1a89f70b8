#include <gtest/gtest.h>

#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>

namespace {

// A busy X server may refuse a connection for a moment; wait (bounded) until the display
// accepts one before the application connects for good.
void waitForDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!std::getenv("DISPLAY") || !platform || std::strcmp(platform, "xcb") != 0) {
        return;
    }
    for (int attempt = 0; attempt < 300; ++attempt) {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        bool ok = xcb_connection_has_error(c) == 0;
        xcb_disconnect(c);
        if (ok) {
            return;
        }
        ::usleep(100000);
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    waitForDisplay();
    // As the program does: only the windows that need it are native.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
