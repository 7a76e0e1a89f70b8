#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "tests/support/media_fixtures.h"
#include "tests/support/process.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;

// The built program and its bin/ copied into a folder whose path has spaces and non-ASCII
// bytes, started from another working folder.
class InstalledPlayer : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs an X display";
        }
        folder = dir.path() + "Brisk Player \xc3\xbc/";
        fs::create_directories(folder);
        for (const char* name : {"brisk-player", "brisk-player-window"}) {
            fs::copy(std::string(BRISK_BUILD_DIR "/") + name, folder + name);
        }
        fs::copy(BRISK_BUILD_DIR "/bin", folder + "bin",
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        fs::create_directories(elsewhere.path() + "cwd");
        // A channel of its own, so no other player of this user takes the start over.
        fs::create_directories(dir.path() + "channel");
        fs::permissions(dir.path() + "channel", fs::perms::owner_all);
        ::setenv("BRISK_CHANNEL_DIR", (dir.path() + "channel").c_str(), 1);
    }
    void TearDown() override { ::unsetenv("BRISK_CHANNEL_DIR"); }

    // The X id of the player's mapped main window, or empty. Other programs on the same display
    // may show windows of the same title, so the window must belong to the process. The title is
    // the one followed by a colon: every window of the player carries the same class name, the
    // start-up wizard that a first start opens too.
    static std::string mainWindow(pid_t pid) {
        std::string tree = test::commandOutput("xwininfo -root -tree 2>/dev/null");
        std::size_t at = 0;
        while ((at = tree.find("\"Brisk Player 2.0.0.2\":", at)) != std::string::npos) {
            std::size_t lineStart = tree.rfind('\n', at) + 1;
            std::string id =
                tree.substr(lineStart, tree.find(' ', tree.find("0x", lineStart)) - lineStart);
            id = id.substr(id.find("0x"));
            at += 1;
            std::string owner = test::commandOutput("xprop -id " + id + " _NET_WM_PID 2>/dev/null");
            if (owner.find("= " + std::to_string(pid)) == std::string::npos) {
                continue;
            }
            if (test::commandOutput("xwininfo -id " + id + " 2>/dev/null").find("IsViewable") !=
                std::string::npos) {
                return id;
            }
        }
        return {};
    }
    static bool windowShown(pid_t pid) { return !mainWindow(pid).empty(); }

    test::TempFolder dir;
    test::TempFolder elsewhere;
    std::string folder;
};

TEST_F(InstalledPlayer, StartsFromAnotherFolderAndEndsCleanlyOnTerminate) {
    std::string pref = folder + "bin/save/pref.INI";
    std::string before = test::readText(pref);
    fs::remove(folder + "bin/save/ratings.dat");

    test::ChildProcess player(folder + "brisk-player", {}, elsewhere.path() + "cwd");
    ASSERT_TRUE(player.started());
    ASSERT_TRUE(
        test::waitFor([&] { return windowShown(player.pid()) || !player.running(); }, 60000));
    ASSERT_TRUE(player.running()) << "ended early with status " << player.status();
    // The skinned controls draw into the main window; only the engine's two windows (the video
    // panel and the scanner's buffer) are X windows of their own.
    const std::string window = mainWindow(player.pid());
    EXPECT_NE(test::commandOutput("xwininfo -children -id " + window + " 2>/dev/null")
                  .find(" 2 children:"),
              std::string::npos);
    // Files live beside the executable, never in the working folder.
    EXPECT_TRUE(test::exists(folder + "bin/save/ratings.dat"));
    EXPECT_TRUE(fs::is_empty(elsewhere.path() + "cwd"));

    player.signal(SIGTERM);
    int status = player.wait(60000);
    ASSERT_NE(status, -1) << "did not exit";
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Ending other than by the program's own exit writes no settings.
    EXPECT_EQ(test::readText(pref), before);
}

TEST_F(InstalledPlayer, ClosingWhileAWrapperEnginePlaysLeavesNothingBehind) {
    // A wrapper script in place of the engine, which starts a process of its own.
    const std::string engine = folder + "bin/res/mpl/zozedezuzev";
    fs::remove(engine);
    test::writeText(engine,
                    "#!/bin/sh\nsleep 86400 &\necho $! >> \"$MPLAYER_HOME/children\"\n"
                    "exec /usr/bin/mplayer \"$@\"\n");
    fs::permissions(engine, fs::perms::owner_all);
    auto children = [&] {
        std::vector<pid_t> pids;
        for (const std::string& line :
             splitLines(test::readText(folder + "bin/res/mpl/children"))) {
            if (!line.empty()) {
                pids.push_back(static_cast<pid_t>(std::stol(line)));
            }
        }
        return pids;
    };
    // Whatever the player failed to end must not outlive the test.
    struct Sweep {
        std::function<std::vector<pid_t>()> children;
        ~Sweep() {
            for (pid_t child : children()) {
                if (test::processRunning(child)) {
                    ::kill(child, SIGKILL);
                }
            }
        }
    } sweep{children};

    test::ChildProcess player(folder + "brisk-player", {test::mediaFixtures().video},
                              elsewhere.path() + "cwd");
    ASSERT_TRUE(player.started());
    ASSERT_TRUE(test::waitFor(
        [&] {
            std::vector<pid_t> pids = children();
            return !player.running() ||
                   (!pids.empty() && std::all_of(pids.begin(), pids.end(), test::processRunning));
        },
        60000));
    ASSERT_TRUE(player.running()) << "ended early with status " << player.status();

    // The main window closes as the system closes it.
    player.signal(SIGTERM);
    ASSERT_NE(player.wait(60000), -1) << "did not exit";
    for (pid_t child : children()) {
        EXPECT_TRUE(test::waitFor([&] { return !test::processRunning(child); }, 30000));
    }

    // The next start becomes the running player: nothing holds the instance.
    test::ChildProcess next(folder + "brisk-player", {}, elsewhere.path() + "cwd");
    ASSERT_TRUE(test::waitFor([&] { return windowShown(next.pid()) || !next.running(); }, 60000));
    EXPECT_TRUE(next.running()) << "ended with status " << next.status();
    next.signal(SIGTERM);
    EXPECT_NE(next.wait(60000), -1);
}

// Installed for every user: the copy is read-only and marked (root writes whatever the modes
// say), and the user's files go to the user's own data folder, seeded from the shipped ones.
TEST_F(InstalledPlayer, ASharedReadOnlyCopyKeepsTheUsersFilesInTheirOwnFolder) {
    fs::remove(folder + "bin/save/ratings.dat");
    test::writeText(folder + kSystemWideMarker, "");
    test::takeWriteAway(folder);
    const test::FolderPicture before = test::folderPicture(folder);
    test::ScopedVariable xdg("XDG_DATA_HOME", (elsewhere.path() + "data").c_str());
    const std::string data = elsewhere.path() + "data/brisk-player/";

    test::ChildProcess player(folder + "brisk-player", {}, elsewhere.path() + "cwd");
    ASSERT_TRUE(player.started());
    ASSERT_TRUE(
        test::waitFor([&] { return windowShown(player.pid()) || !player.running(); }, 60000));
    ASSERT_TRUE(player.running()) << "ended early with status " << player.status();
    EXPECT_TRUE(test::exists(data + "bin/save/ratings.dat"));
    EXPECT_EQ(test::readText(data + "bin/save/pref.INI"),
              test::readText(folder + "bin/save/pref.INI"));
    player.signal(SIGTERM);
    ASSERT_NE(player.wait(60000), -1) << "did not exit";
    EXPECT_TRUE(fs::is_empty(elsewhere.path() + "cwd"));
    EXPECT_EQ(test::changedEntries(before, test::folderPicture(folder)),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace brisk
