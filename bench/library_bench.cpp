// The media library on a folder of 10,000 small files: loading (listing and queueing) against a
// plain readdir of the folder, the layouts against a stable sort of the names, one scroll step's
// redraw against filling the visible area once, and the peak memory of a process that loads,
// lays out and scrolls through 10,000 items against one with 100.
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "context/context.h"
#include "library/library_layout.h"
#include "library/library_paint.h"
#include "library/library_store.h"
#include "skin/skin_compose.h"

namespace {

using brisk::bench::Clock;
using brisk::bench::median;
using brisk::bench::msSince;
using brisk::bench::timeMs;

constexpr int kItems = 10000;
constexpr int kFewItems = 100;
constexpr int kDefaultRounds = 5;
constexpr int kVisibleWidth = 640;
constexpr int kVisibleHeight = 300;
constexpr int kScrollStep = brisk::kTilePitchY / 4;

void report(const char* what, double ms, const char* floorWhat, double floorMs) {
    std::printf("%s: %.2f ms (floor %s %.2f ms, ratio %.2f)\n", what, ms, floorWhat, floorMs,
                floorMs > 0 ? ms / floorMs : 0.0);
}

// A program folder whose library holds `count` small files with names in no order.
std::string makeLibrary(const std::string& root, int count) {
    const std::string folder = root + "/bin/library/";
    std::filesystem::create_directories(folder);
    const char* words[] = {"Blue", "night", "Echo", "paper", "Stone", "river", "gold", "Zero"};
    for (int i = 0; i < count; ++i) {
        const int n = (i * 7919) % count;
        std::ofstream(folder + words[n % 8] + " " + std::to_string(n) + ".mp3") << "x";
    }
    return root + "/";
}

// What a scan would have filled: tags that group the items into a few dozen artists.
void fillTags(brisk::LibraryTable& table) {
    int n = 0;
    for (brisk::LibraryItem& item : table.items) {
        item.info.clipInfo[0] = {"Artist", "Artist " + std::to_string(n % 40)};
        item.info.clipInfo[1] = {"Title", "Song " + std::to_string(n)};
        item.info.lengthText = "0:0" + std::to_string(n % 10) + ":12";
        item.info.rating = static_cast<uint8_t>(n % 6);
        ++n;
    }
}

// The default skin's library pictures and colours, from the build's run-time folder.
void loadDefaultLook(brisk::AppContext& ctx) {
    ctx.skin.folder = BRISK_BUILD_DIR "/bin/skin/default/";
    auto error = brisk::readCurrentSkinColours(ctx.skin);
    if (!error) {
        error = brisk::loadLibraryLook(ctx.skin, ctx.libraryLook);
    }
    if (error) {
        std::fprintf(stderr, "default skin: %s\n", error->c_str());
    }
}

// The peak resident size of this process's memory in kB, from the kernel's high-water mark.
long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

std::vector<std::string> plainReaddir(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    while (dir != nullptr) {
        dirent* e = ::readdir(dir);
        if (e == nullptr) {
            break;
        }
        names.emplace_back(e->d_name);
    }
    if (dir != nullptr) {
        ::closedir(dir);
    }
    return names;
}

// Loads, lays out by artist and paints every band of a scroll through the whole library; the
// process's peak resident size in kB.
long memoryRun(const std::string& programFolder) {
    brisk::AppContext ctx;
    ctx.system.programFolder = programFolder;
    loadDefaultLook(ctx);
    brisk::loadMediaLibrary(ctx);
    fillTags(ctx.library);
    ctx.library.sortKind = 2;
    brisk::layOutLibrary(ctx.library, kVisibleWidth);
    QImage visible(kVisibleWidth, kVisibleHeight, QImage::Format_RGB32);
    for (int top = 0; top < ctx.library.canvasHeight; top += kVisibleHeight) {
        QPainter p(&visible);
        p.translate(0, -top);
        brisk::paintLibraryBand(p, ctx.library, ctx.libraryLook,
                                QRect(0, top, kVisibleWidth, kVisibleHeight));
    }
    return peakResidentKb();
}

// Peak memory of a fresh process that does memoryRun on the folder.
long childPeakKb(const char* self, const std::string& programFolder) {
    const std::string out = programFolder + "peak.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(self, self, "--memory", programFolder.c_str(), out.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    long kb = -1;
    std::ifstream(out) >> kb;
    return kb;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QGuiApplication app(argc, argv);
    if (argc == 4 && std::string(argv[1]) == "--memory") {
        std::ofstream(argv[3]) << memoryRun(argv[2]);
        return 0;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;

    char rootTemplate[] = "/tmp/brisk-library-bench-XXXXXX";
    if (::mkdtemp(rootTemplate) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string root = rootTemplate;
    const std::string many = makeLibrary(root + "/many", kItems);
    const std::string few = makeLibrary(root + "/few", kFewItems);
    std::printf("%d library files, median of %d rounds\n", kItems, rounds);

    // Load: listing the folder sorted by name and queueing every item.
    brisk::AppContext ctx;
    ctx.system.programFolder = many;
    loadDefaultLook(ctx);
    double loadMs = timeMs(
        rounds, [&] { ctx.scanner.queue.clear(); }, [&] { brisk::loadMediaLibrary(ctx); });
    std::vector<std::string> listed;
    double readdirMs = timeMs(
        rounds, [] {}, [&] { listed = plainReaddir(many + "bin/library/"); });
    report("load", loadMs, "readdir", readdirMs);

    // Layouts.
    fillTags(ctx.library);
    const brisk::LibraryTable tagged = ctx.library;
    brisk::LibraryTable table;
    std::vector<std::string> names;
    double sortMs = timeMs(
        rounds, [&] { names = listed; }, [&] { std::stable_sort(names.begin(), names.end()); });
    for (const auto& [kind, what] : {std::pair{2, "layout by artist"}, {4, "layout by title"}}) {
        double ms = timeMs(
            rounds,
            [&] {
                table = tagged;
                table.sortKind = kind;
            },
            [&] { brisk::layOutLibrary(table, kVisibleWidth); });
        report(what, ms, "stable_sort of the names", sortMs);
    }

    // One scroll step: the visible area painted again at the new offset.
    table = tagged;
    table.sortKind = 2;
    brisk::layOutLibrary(table, kVisibleWidth);
    QImage visible(kVisibleWidth, kVisibleHeight, QImage::Format_RGB32);
    int top = table.canvasHeight / 2;
    double stepMs = timeMs(
        rounds * 4, [&] { top += kScrollStep; },
        [&] {
            QPainter p(&visible);
            p.translate(0, -top);
            brisk::paintLibraryBand(p, table, ctx.libraryLook,
                                    QRect(0, top, kVisibleWidth, kVisibleHeight));
        });
    double fillMs = timeMs(
        rounds * 4, [] {},
        [&] {
            QPainter p(&visible);
            p.fillRect(visible.rect(), QColor(20, 30, 40));
        });
    report("scroll step redraw", stepMs, "fill of the visible area", fillMs);

    // Peak memory, each in a process of its own.
    const long manyKb = childPeakKb(argv[0], many);
    const long fewKb = childPeakKb(argv[0], few);
    std::printf(
        "peak memory: %d items %ld kB, %d items %ld kB, ratio %.2f (an item's record "
        "alone takes %zu bytes)\n",
        kItems, manyKb, kFewItems, fewKb, fewKb > 0 ? static_cast<double>(manyKb) / fewKb : 0.0,
        sizeof(brisk::LibraryItem));

    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    const bool failed = manyKb <= 0 || fewKb <= 0 || ctx.library.items.size() != kItems;
    return failed ? 1 : 0;
}
