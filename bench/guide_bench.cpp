// The first opening of the media guide: the player's (its windows made and shown as the
// program makes them, then the guide tab clicked, which loads the browser module and the
// shipped start page) against a bare program that shows one web view with the same page
// (minimal_webview.cpp). Each side runs in a fresh process every round, taking turns; time
// from the click (or from making the view) to the end of the page's load, and the memory it
// adds, helper processes included.
#include <QApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_setup.h"
#include "app/main_guide_view.h"
#include "app/startup.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "bench/bench_support.h"
#include "context/context.h"

namespace {

using brisk::bench::Clock;

struct Opening {
    double ms = 0;
    long addedKiB = 0;
    long afterKiB = 0;
};

int runPlayer(const std::string& folder, char* argv0) {
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    int qtArgc = 1;
    char* qtArgv[] = {argv0, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    auto ctx = std::make_unique<brisk::AppContext>();
    ctx->system.programFolder = folder;
    brisk::Windows windows = brisk::createWindows(*ctx);
    brisk::wireWindows(*ctx, windows);
    windows.form1->show();
    while (!ctx->firstShowDone || !windows.form1->windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QApplication::processEvents();
    const long before = brisk::bench::processTreePssKiB();
    const auto start = Clock::now();
    windows.form1->Action3->trigger();
    auto* view = static_cast<brisk::MainGuideView*>(ctx->guideView.get());
    while (view->loadsFinished() == 0 && view->browser() != nullptr) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    const double ms = brisk::bench::msSince(start);
    const bool ok = view->browser() != nullptr;
    std::printf("open_ms %.1f before_kib %ld after_kib %ld ok %d\n", ms, before,
                brisk::bench::processTreePssKiB(), ok ? 1 : 0);
    std::fflush(stdout);
    brisk::runShutdown(*ctx, windows);
    brisk::destroyWindows(windows);
    return ok ? 0 : 1;
}

// Runs one side and reads its line; nothing when it failed.
std::optional<Opening> runSide(const std::string& command) {
    std::FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    const int status = ::pclose(pipe);
    double ms = 0;
    long before = 0, after = 0;
    int ok = 0;
    if (!read || status != 0 ||
        std::sscanf(line, "open_ms %lf before_kib %ld after_kib %ld ok %d", &ms, &before, &after,
                    &ok) != 4 ||
        ok != 1) {
        return std::nullopt;
    }
    return Opening{ms, after - before, after};
}

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--player") == 0) {
        return runPlayer(argv[2], argv[0]);
    }
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s [runs]\n", argv[0]);
        return 2;
    }
    brisk::bench::ProgramCopy program("guide");
    const std::string page = program.folder() + "bin/guide/index.html";
    const std::string player = quoted(argv[0]) + " --player " + quoted(program.folder());
    const std::string floor = quoted(BRISK_BENCH_WEBVIEW) + " " + quoted(page);
    std::vector<double> playerMs, floorMs, playerKiB, floorKiB, playerTotal, floorTotal;
    for (int run = 1; run <= runs; ++run) {
        for (bool isPlayer : {true, false}) {
            const char* name = isPlayer ? "player" : "floor";
            auto r = runSide(isPlayer ? player : floor);
            if (!r) {
                std::printf("run %d %-6s FAILED\n", run, name);
                continue;
            }
            std::printf(
                "run %d %-6s first opening %7.1f ms, memory added %7ld KiB (total %ld KiB)\n", run,
                name, r->ms, r->addedKiB, r->afterKiB);
            (isPlayer ? playerMs : floorMs).push_back(r->ms);
            (isPlayer ? playerKiB : floorKiB).push_back(static_cast<double>(r->addedKiB));
            (isPlayer ? playerTotal : floorTotal).push_back(static_cast<double>(r->afterKiB));
        }
    }
    if (playerMs.empty() || floorMs.empty()) {
        std::printf("guide: no successful runs to compare\n");
        return 1;
    }
    using brisk::bench::median;
    std::printf("guide opening: player median %.1f ms, floor median %.1f ms, ratio %.2f\n",
                median(playerMs), median(floorMs), median(playerMs) / median(floorMs));
    std::printf("guide memory added: player %.0f KiB, floor %.0f KiB, ratio %.2f\n",
                median(playerKiB), median(floorKiB), median(playerKiB) / median(floorKiB));
    std::printf("memory with the guide open: player %.0f KiB, floor %.0f KiB\n",
                median(playerTotal), median(floorTotal));
    return 0;
}
