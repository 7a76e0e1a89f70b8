// Measures how long the preferences window takes to show, the first time in a run and again,
// against an empty dialog of the same size shown the same way.
#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/app_setup.h"
#include "app/startup.h"
#include "app/tform1.h"
#include "bench/bench_support.h"
#include "context/context.h"
#include "platform/process.h"
#include "prefs/tform2.h"

namespace {

using brisk::bench::Clock;
using brisk::bench::median;
using brisk::bench::msSince;
using brisk::bench::pollUntil;

constexpr int kDefaultRounds = 15;
// Guards against a hang; a window that is not shown within it fails the run.
constexpr int kShowBoundMs = 30000;

// From show() to the window on screen with every control painted; -1 when it never showed.
double showMs(QWidget& window) {
    auto start = Clock::now();
    window.show();
    if (!pollUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); },
                   kShowBoundMs)) {
        return -1;
    }
    window.repaint();
    return msSince(start);
}

bool hide(QWidget& window) {
    window.hide();
    return pollUntil([&] { return !window.windowHandle()->isExposed(); }, kShowBoundMs);
}

struct Times {
    double first = -1;
    double again = -1;  // median over the rounds
};

Times measure(QWidget& window, int rounds) {
    Times t;
    t.first = showMs(window);
    std::vector<double> again;
    for (int r = 0; r < rounds && t.first >= 0; ++r) {
        if (!hide(window)) {
            return {};
        }
        const double ms = showMs(window);
        if (ms < 0) {
            return {};
        }
        again.push_back(ms);
    }
    t.again = median(again);
    hide(window);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : kDefaultRounds;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: %s [rounds >= 1]\n", argv[0]);
        return 2;
    }
    brisk::ignoreBrokenPipes();
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (std::getenv("DISPLAY") == nullptr || QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "needs an X display and QT_QPA_PLATFORM=xcb\n");
        return 2;
    }
    std::unique_ptr<brisk::bench::ProgramCopy> program;
    try {
        program = std::make_unique<brisk::bench::ProgramCopy>("prefs bench");
    } catch (const std::filesystem::filesystem_error& e) {
        std::fprintf(stderr, "cannot set up the program folder: %s\n", e.what());
        return 1;
    }

    auto ctx = std::make_unique<brisk::AppContext>();
    ctx->system.programFolder = program->folder();
    ctx->reportError = [](const std::string& m) {
        std::fprintf(stderr, "player: %s\n", m.c_str());
    };
    ctx->alertNow = ctx->reportError;
    brisk::Windows windows = brisk::createWindows(*ctx);
    brisk::wireWindows(*ctx, windows);
    windows.form1->show();
    if (!pollUntil([&] { return ctx->firstShowDone; }, kShowBoundMs)) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 1;
    }

    // The floor first, so the player's window pays no start-up cost of the toolkit's.
    QDialog empty;
    empty.setFixedSize(windows.form2->size());
    const Times floor = measure(empty, rounds);
    const Times prefs = measure(*windows.form2, rounds);
    brisk::runShutdown(*ctx, windows);
    brisk::destroyWindows(windows);
    if (floor.again < 0 || prefs.again < 0) {
        std::fprintf(stderr, "a window was not shown within %d ms\n", kShowBoundMs);
        return 1;
    }
    std::printf("preferences window, %d rounds again:\n", rounds);
    std::printf("  first show  %8.1f ms   empty dialog %8.1f ms   ratio %.1f\n", prefs.first,
                floor.first, prefs.first / floor.first);
    std::printf("  again       %8.1f ms   empty dialog %8.1f ms   ratio %.1f\n", prefs.again,
                floor.again, prefs.again / floor.again);
    return 0;
}
