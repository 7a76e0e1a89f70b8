/*
 * Plays a generated pattern clip with the engine and checks the snapshot path. The engine writes a
 * numbered shot, named by engineShotName(n), into the program folder; the player waits for it,
 * saves it in the chosen format to the save folder and deletes the engine's file. Pixel checks use
 * near against the pattern's known colours. Other tests cover a snapshot pending when the engine
 * ends or its bound passes, the capture options window pausing and resuming playback, and a shot
 * the engine writes late, after its snapshot gave up.
 */
#include <csignal>
#include <cstdlib>
#include <string>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/dispatcher.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "engine/playback.h"
#include "prefs/tform2.h"
#include "skin/image_files.h"
#include "tests/engine/engine_fixture.h"
#include "video/snapshot_files.h"
#include "video/snapshots.h"
#include "video/tform3.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::waitFor;

std::string makePatternClip(const std::string& folder) {
    const std::string path = folder + "pattern.avi";
    test::writePatternClip(path);
    return path;
}

// p points at three bytes read as R, G, B. Each channel must lie within 39 of its target, so (230,
// 10, 20) counts as (255, 0, 0), but (200, 0, 0) does not, being 55 off.
bool near(const uint8_t* p, int r, int g, int b) {
    return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
}

TEST_F(EngineTest, TheEnginesShotHoldsTheFramePlaying) {
    const std::string clip = makePatternClip(dir.path());
    startPlayer(Engine::Real);
    setPlaylist({clip});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    // Waits until playback has moved on, so a frame is on screen to shoot.
    ASSERT_TRUE(waitFor([&] { return ctx->playback.positionValue >= 1; }, 30000));

    screenshot(*ctx);
    // The first snapshot of the run has shot number 1.
    const std::string shot = ctx->system.programFolder + engineShotName(1);
    ImageLoad picture;
    // Retries the load until it succeeds or 30 s pass; on failure, the last load error is printed.
    ASSERT_TRUE(waitFor(
        [&] {
            picture = loadPng(shot);
            return picture.ok();
        },
        30000))
        << picture.error;
    ASSERT_EQ(picture.bitmap.width(), 320);
    ASSERT_EQ(picture.bitmap.height(), 240);
    const struct {
        int x, y, r, g, b;
    } areas[] = {{40, 30, 255, 0, 0},   {280, 30, 0, 0, 255},  {40, 200, 0, 255, 0},
                 {280, 200, 0, 255, 0}, {150, 110, 255, 0, 0}, {170, 110, 0, 0, 255}};
    for (const auto& a : areas) {
        // Rows hold 3 bytes per pixel, so pixel x starts at byte x * 3.
        const uint8_t* p = picture.bitmap.row(a.y) + a.x * 3;
        EXPECT_TRUE(near(p, a.r, a.g, a.b))
            << a.x << "," << a.y << ": " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
    }
}

// The real engine playing the pattern, with snapshots going to a fresh folder.
class SnapshotTest : public EngineTest {
protected:
    void playPatternSavingTo(const std::string& folder) {
        const std::string clip = makePatternClip(dir.path());
        ASSERT_FALSE(makeDirectories(folder));
        startPlayer(Engine::Real);
        // The save folder is read from the preferences window's field when a snapshot is taken.
        windows.form2->SaveFolder->setText(QString::fromStdString(folder));
        setPlaylist({clip});
        playIndex(*ctx, 0);
        ASSERT_TRUE(waitMediaBegan());
    }
};

TEST_F(SnapshotTest, SnapshotsAreSavedInEachFormatAndTheEnginesFileGoes) {
    const std::string folder = dir.path() + "shots";
    ASSERT_NO_FATAL_FAILURE(playPatternSavingTo(folder));

    // n follows the shot numbering, so engineShotName(n) names the current snapshot's file: 1 for
    // PNG up to 4 for GIF.
    int n = 0;
    for (SnapshotFormat f :
         {SnapshotFormat::Png, SnapshotFormat::Bmp, SnapshotFormat::Jpeg, SnapshotFormat::Gif}) {
        ctx->snapshot.format = f;
        dispatchCommand(*ctx, windows, Command::Screenshot);
        // The command starts the pending state and the form's Timers at once; both stop when the
        // file is saved.
        ASSERT_TRUE(ctx->snapshotTimerRunning);
        EXPECT_TRUE(windows.form1->Timers->isActive());
        ASSERT_TRUE(waitFor([&] { return !ctx->snapshotTimerRunning; }, 30000));
        ++n;
        EXPECT_FALSE(windows.form1->Timers->isActive());
        // Once the shot is converted, the engine's own file is gone.
        EXPECT_FALSE(fileExists(ctx->system.programFolder + engineShotName(n)));
        const std::string saved = ctx->snapshot.lastSaved;
        ASSERT_EQ(saved.rfind(folder + "/snapshot", 0), 0u) << saved;
        ImageLoad back = loadImageFile(saved);
        ASSERT_TRUE(back.ok()) << back.error;
        EXPECT_TRUE(near(back.bitmap.row(30) + 40 * 3, 255, 0, 0)) << saved;
        EXPECT_TRUE(near(back.bitmap.row(30) + 280 * 3, 0, 0, 255)) << saved;
        EXPECT_TRUE(near(back.bitmap.row(200) + 160 * 3, 0, 255, 0)) << saved;
    }
    // Four formats give four files in the folder and nothing else.
    EXPECT_EQ(listFolderFiles(folder).size(), 4u);
}

// The scripted engine writes no shots, so a snapshot stays pending until its engine ends.
TEST_F(EngineTest, ASnapshotPendingWhenTheEngineEndsIsGivenUpAndTheNextOneIsTaken) {
    startPlayer(Engine::Fake);
    // Errors are collected so the test can count them and read their text.
    ctx->reportError = [this](const std::string& m) { reported.push_back(m); };
    setPlaylist({test::mediaFixtures().video});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    takeSnapshot(*ctx);
    ASSERT_TRUE(ctx->snapshotTimerRunning);
    // Ending playback ends the engine while the snapshot is still waiting for its shot.
    stopPlayback(*ctx);
    ASSERT_TRUE(waitFor([&] { return !ctx->snapshotTimerRunning; }, 30000));
    EXPECT_FALSE(windows.form1->Timers->isActive());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("No snapshot was taken"), std::string::npos) << reported[0];

    // Past the bound without a file: given up as well, and the next one is asked.
    allowNextOpen();
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    // A short bound and poll make the second attempt give up quickly.
    ctx->snapshot.boundMs = 300;
    ctx->snapshot.pollMs = 100;
    // A shot left behind by an earlier run is not taken for the new one.
    const std::string stale = ctx->system.programFolder + engineShotName(1);
    // savePng returns an empty string on success. The file stands for a shot left from an earlier
    // run under the same number.
    ASSERT_EQ(savePng(Bitmap(8, 8), stale), "");
    takeSnapshot(*ctx);
    ASSERT_TRUE(waitFor([&] { return !ctx->snapshotTimerRunning; }, 30000));
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NE(reported[1].find("within"), std::string::npos) << reported[1];
    EXPECT_TRUE(ctx->snapshot.lastSaved.empty()) << ctx->snapshot.lastSaved;
    // The old file with the awaited shot's name is removed, not taken as the result.
    EXPECT_FALSE(fileExists(stale));
    takeSnapshot(*ctx);
    EXPECT_TRUE(ctx->snapshotTimerRunning);
    // Numbering goes on past the given-up shot, so the next snapshot waits for shot 2.
    EXPECT_EQ(ctx->snapshot.awaited, 2);
}

TEST_F(SnapshotTest, CaptureWindowPausesCancelAndCloseResumeAndCaptureSaves) {
    const std::string folder = dir.path() + "chosen";
    ASSERT_NO_FATAL_FAILURE(playPatternSavingTo(folder));
    TForm3& f = *windows.form3;

    // Cancel and a plain close both resume the paused video.
    for (bool cancel : {true, false}) {
        dispatchCommand(*ctx, windows, Command::SnapshotOptions);
        ASSERT_TRUE(waitFor([&] { return f.isVisible(); }, 30000));
        EXPECT_TRUE(ctx->playback.paused);
        // Each time, the window opens at the top-left corner with the current save folder filled
        // in.
        EXPECT_EQ(f.pos(), QPoint(0, 0));
        EXPECT_EQ(f.Edit->text().toStdString(), folder);
        if (cancel) {
            f.Button4->click();
        } else {
            f.close();
        }
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(ctx->playback.paused) << cancel;
    }

    dispatchCommand(*ctx, windows, Command::SnapshotOptions);
    ASSERT_TRUE(waitFor([&] { return f.isVisible(); }, 30000));
    // Button 3 of the group leads to the .gif file checked below.
    f.RadioGroupItems->button(3)->setChecked(true);
    f.CheckBox->setChecked(false);
    f.Button3->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(ctx->playback.paused);
    ASSERT_TRUE(ctx->snapshotTimerRunning);
    // No second snapshot and no options window while one is pending.
    dispatchCommand(*ctx, windows, Command::SnapshotOptions);
    // A pending snapshot keeps the options window from opening.
    EXPECT_FALSE(f.isVisible());
    ASSERT_TRUE(waitFor([&] { return !ctx->snapshotTimerRunning; }, 30000));
    EXPECT_EQ(ctx->snapshot.lastSaved.substr(ctx->snapshot.lastSaved.size() - 4), ".gif");
    EXPECT_TRUE(loadGif(ctx->snapshot.lastSaved).ok());
}

TEST_F(SnapshotTest, AShotTheEngineWritesAfterTheSnapshotGaveUpIsDeleted) {
    const std::string folder = dir.path() + "late";
    ASSERT_NO_FATAL_FAILURE(playPatternSavingTo(folder));
    ctx->reportError = [this](const std::string& m) { reported.push_back(m); };
    ctx->snapshot.pollMs = 50;
    // With a zero bound, the snapshot gives up while the engine is stopped and cannot write its
    // shot.
    ctx->snapshot.boundMs = 0;
    // A stopped engine writes its shot only once it goes on, after the snapshot gave up.
    const pid_t engine = ctx->playbackEngine->pid();
    // SIGSTOP freezes the engine. gaveUp is only asserted after SIGCONT, so a failed wait never
    // leaves the engine stopped.
    ASSERT_EQ(::kill(engine, SIGSTOP), 0);
    takeSnapshot(*ctx);
    const bool gaveUp = waitFor([&] { return !ctx->snapshotTimerRunning; });
    const int stoppedAt = ctx->playback.positionValue;
    ASSERT_EQ(::kill(engine, SIGCONT), 0);
    ASSERT_TRUE(gaveUp);
    ASSERT_EQ(reported.size(), 1u);
    // Some frames on, the late shot has been written.
    ASSERT_TRUE(waitFor([&] { return ctx->playback.positionValue >= stoppedAt + 30; }, 30000));

    // Once the next one is saved, the late one has been seen.
    ctx->snapshot.boundMs = 30000;
    takeSnapshot(*ctx);
    // The late shot keeps number 1, so this one waits for shot 2.
    ASSERT_EQ(ctx->snapshot.awaited, 2);
    ASSERT_TRUE(waitFor([&] { return !ctx->snapshotTimerRunning; }, 30000));
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_FALSE(ctx->snapshot.lastSaved.empty());
    // Both the late shot and the saved one are removed from the program folder, and only one
    // snapshot reaches the save folder.
    EXPECT_FALSE(fileExists(ctx->system.programFolder + engineShotName(1)));
    EXPECT_FALSE(fileExists(ctx->system.programFolder + engineShotName(2)));
    EXPECT_EQ(listFolderFiles(folder).size(), 1u);
}

}  // namespace
}  // namespace brisk
