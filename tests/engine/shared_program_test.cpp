#include <filesystem>
#include <string>
#include <vector>

#include <QLineEdit>

#include "app/startup.h"
#include "platform/data_folder.h"
#include "platform/ini.h"
#include "prefs/tform2.h"
#include "skin/image_files.h"
#include "tests/engine/engine_fixture.h"
#include "video/snapshots.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;
using test::waitFor;

// The program folder installed for every user: read-only, and marked, since root writes
// whatever the modes say. Each user's files go to their own XDG data folder.
class SharedProgramTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        installEngine(Engine::Real);
        fs::create_directories(dir.path() + "bin/res");
        test::writeText(dir.path() + kSystemWideMarker, "");
        test::takeWriteAway(dir.path());
        before = test::folderPicture(dir.path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The temporary folder gives its files back their modes when it goes.
        fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
    }

    // Starts the player as the user whose XDG data folder this is.
    void startAs(const std::string& dataHome) {
        xdg.reset();
        xdg = std::make_unique<test::ScopedVariable>("XDG_DATA_HOME", dataHome.c_str());
        ctx->reportError = [](const std::string& m) { ADD_FAILURE() << m; };
        ASSERT_NO_FATAL_FAILURE(PlayerTest::startPlayer());
        allowNextOpen();
    }

    test::TempFolder users;
    test::TempFolder shots;
    std::unique_ptr<test::ScopedVariable> xdg;
    test::FolderPicture before;
};

TEST_F(SharedProgramTest, EachUserPlaysAndSavesIntoTheirOwnFolderAndTheProgramStaysAsItWas) {
    const std::string first = users.path() + "first/brisk-player/";
    ASSERT_NO_FATAL_FAILURE(startAs(users.path() + "first"));
    EXPECT_EQ(ctx->system.dataFolder, first);
    // The shipped skin and language are the ones in use.
    EXPECT_EQ(ctx->settings.skin, "default");
    EXPECT_FALSE(fs::exists(first + "bin/skin/default"));
    EXPECT_FALSE(ctx->messages[0].empty());
    EXPECT_GT(windows.form2->Languages->count(), 0);

    // A clip plays with the shipped engine, and its snapshot goes through the user's folder.
    setPlaylist({test::mediaFixtures().video});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    ASSERT_TRUE(waitFor([&] { return ctx->playback.positionValue >= 1; }, 30000));
    windows.form2->SaveFolder->setText(QString::fromStdString(shots.path()));
    takeSnapshot(*ctx);
    ASSERT_TRUE(waitFor([&] { return !ctx->snapshotTimerRunning; }, 30000));
    ASSERT_EQ(ctx->snapshot.lastSaved.rfind(shots.path(), 0), 0u) << ctx->snapshot.lastSaved;
    EXPECT_TRUE(loadImageFile(ctx->snapshot.lastSaved).ok());

    // The program's own exit saves the settings, the snapshot folder among them.
    saveSettingsAndClose(*ctx, windows);
    EXPECT_TRUE(alerted.empty()) << alerted.front();
    stopPlayer();
    IniDocument pref = IniDocument::parse(test::readText(first + "bin/save/pref.INI"));
    EXPECT_EQ(pref.read("general", "defsave"), shots.path());
    EXPECT_TRUE(fs::exists(first + "bin/save/ratings.dat"));
    EXPECT_EQ(test::changedEntries(before, test::folderPicture(dir.path())),
              std::vector<std::string>{});

    // Another user starts from what the program ships, not from the first user's changes.
    const std::string second = users.path() + "second/brisk-player/";
    freshContext();
    ASSERT_NO_FATAL_FAILURE(startAs(users.path() + "second"));
    EXPECT_EQ(ctx->system.dataFolder, second);
    EXPECT_EQ(test::readText(second + "bin/save/pref.INI"),
              test::readText(dir.path() + "bin/save/pref.INI"));
    EXPECT_EQ(windows.form2->SaveFolder->text().toStdString(), "");
    EXPECT_EQ(test::changedEntries(before, test::folderPicture(dir.path())),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace brisk
