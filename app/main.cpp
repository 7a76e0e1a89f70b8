#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <optional>

#include "app/app_setup.h"
#include "app/desktop_hooks.h"
#include "app/shell_open.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "app/tform1.h"
#include "context/context.h"
#include "desktop/desktop_bus.h"
#include "platform/font_config.h"
#include "platform/process.h"
#include "platform/text.h"
#include "windows/window_frame.h"

int main(int argc, char** argv) {
    brisk::ignoreBrokenPipes();
    // Files on the command line go to the running instance when there is one; then this start
    // ends here, before any window or display connection, failing when a file did not go.
    // Started by brisk-player, which has claimed the channel and reported what it refused.
    std::optional<brisk::InstanceClaim> passed = brisk::takePassedClaim();
    const brisk::StartRequests requests = brisk::startRequests(argc, argv, !passed);
    brisk::InstanceClaim claim = passed ? std::move(*passed) : brisk::claimInstance(requests.lines);
    if (claim.role == brisk::InstanceClaim::Role::HandedOver) {
        return requests.refused.empty() ? 0 : 1;
    }
    if (claim.role == brisk::InstanceClaim::Role::HandOverFailed) {
        return 1;
    }

    // Read while the toolkit connects to the display; the main window's first text needs it.
    brisk::FontConfigLoad fontConfig;

    // The engine's windows (the video panel, the scan buffer) are native; the skinned controls
    // beside them need not be, and each native one costs an X window to create and map.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    // Every argument is a file, so Qt is given none to read as its own options.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(brisk::kAppTitle);
    // One font for every window: the main window's, loaded for its first text.
    QApplication::setFont(brisk::mainWindowFont().resolve(QApplication::font()));
    QApplication::setQuitOnLastWindowClosed(false);

    auto ctx = std::make_unique<brisk::AppContext>();
    ctx->reportError = [](const std::string& message) {
        // Shown from the message loop; the program goes on.
        QTimer::singleShot(0, [message] {
            QMessageBox::critical(nullptr, brisk::kAppTitle, brisk::displayText(message));
        });
    };
    ctx->alertNow = [](const std::string& message) {
        QMessageBox::critical(nullptr, brisk::kAppTitle, brisk::displayText(message));
    };

    // A polite termination request closes the main window like the system does. The handler
    // is in place before any window exists; the request waits in the pipe until it is read.
    const int terminationRequests = brisk::watchTerminationRequests();

    brisk::Windows windows = brisk::createWindows(*ctx);
    brisk::wireWindows(*ctx, windows);
    QObject::connect(windows.form1, &brisk::TForm1::closed, &app, &QApplication::quit);
    if (terminationRequests >= 0) {
        auto* notifier = new QSocketNotifier(terminationRequests, QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, [&windows, terminationRequests] {
            brisk::takeTerminationRequest(terminationRequests);
            windows.form1->close();
        });
    }

    windows.form1->show();
    std::unique_ptr<brisk::ChannelServer> shellOpen =
        brisk::startShellOpen(*ctx, windows, claim, requests.lines);
    // The session bus once the window is on screen: media keys, panel widgets, screen saver.
    std::unique_ptr<brisk::DesktopBus> desktopBus;
    brisk::afterFirstPaint(*windows.form1, 2000, [&] {
        desktopBus = std::make_unique<brisk::DesktopBus>(*ctx, brisk::desktopHooks(*ctx, windows),
                                                         QDBusConnection::sessionBus());
    });
    int rc = QApplication::exec();
    desktopBus.reset();
    shellOpen.reset();  // no more requests once the windows are going
    brisk::runShutdown(*ctx, windows);
    brisk::destroyWindows(windows);
    return rc;
}
