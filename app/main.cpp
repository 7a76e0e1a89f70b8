#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>

#include "app/app_setup.h"
#include "app/context.h"
#include "app/shell_open.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "app/tform1.h"
#include "platform/process.h"
#include "platform/text.h"

namespace {

int signalPipe[2] = {-1, -1};

void onTerminate(int) {
    char c = 1;
    [[maybe_unused]] auto n = ::write(signalPipe[1], &c, 1);
}

}  // namespace

int main(int argc, char** argv) {
    brisk::ignoreBrokenPipes();
    // Files on the command line go to the running instance when there is one; then this start
    // ends here, before any window or display connection, failing when a file did not go.
    const brisk::StartRequests requests = brisk::startRequests(argc, argv);
    brisk::InstanceClaim claim = brisk::claimInstance(requests.lines);
    if (claim.role == brisk::InstanceClaim::Role::HandedOver) {
        return requests.refused.empty() ? 0 : 1;
    }
    if (claim.role == brisk::InstanceClaim::Role::HandOverFailed) {
        return 1;
    }

    // Every argument is a file, so Qt is given none to read as its own options.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(brisk::kAppTitle);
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
    bool terminationPipe = ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) == 0;
    if (terminationPipe) {
        struct sigaction sa {};
        sa.sa_handler = onTerminate;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &sa, nullptr);
        sigaction(SIGINT, &sa, nullptr);
    }

    brisk::Windows windows = brisk::createWindows(*ctx);
    brisk::wireWindows(*ctx, windows);
    QObject::connect(windows.form1, &brisk::TForm1::closed, &app, &QApplication::quit);
    if (terminationPipe) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, [&windows] {
            char c;
            [[maybe_unused]] auto n = ::read(signalPipe[0], &c, 1);
            windows.form1->close();
        });
    }

    windows.form1->show();
    std::unique_ptr<brisk::ChannelServer> shellOpen =
        brisk::startShellOpen(*ctx, windows, claim, requests.lines);
    int rc = QApplication::exec();
    shellOpen.reset();  // no more requests once the windows are going
    brisk::runShutdown(*ctx, windows);
    brisk::destroyWindows(windows);
    return rc;
}
