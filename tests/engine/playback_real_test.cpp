#include <algorithm>

#include "engine/output_parser.h"
#include "prefs/tform2.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/mouse.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::mediaFixtures;
using test::waitFor;

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST_F(EngineTest, VideoStartsPlaysPausesAndSeeks) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    ctx->volume = 750;
    setPlaylist({media.video});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    EXPECT_EQ(ctx->playbackEngine->sentCommands().front(), "volume 75 1");
    EXPECT_TRUE(ctx->playback.hasVideo);
    EXPECT_EQ(ctx->nowPlaying.videoWidth, 320);
    EXPECT_EQ(ctx->nowPlaying.videoHeight, 240);
    EXPECT_EQ(ctx->nowPlaying.demuxer, "avi");
    EXPECT_EQ(windows.form1->windowTitle().toStdString(), "video clip.avi - Brisk Player 2.0.0.1");
    EXPECT_TRUE(windows.form1->Timer->isActive());
    EXPECT_TRUE(windows.form1->VideoPanel->isVisible());
    EXPECT_EQ(ctx->viewMode, ViewVideo);
    // The engine got the panel's window and the path as one argument.
    std::vector<std::string> args = ctx->playCommandLine.args;
    ASSERT_FALSE(args.empty());
    EXPECT_EQ(args.back(), media.video);
    EXPECT_TRUE(contains(args, std::to_string(windows.form1->VideoPanel->winId())))
        << windows.form1->VideoPanel->winId() << " " << ctx->playCommandLine.text;

    // Status lines move the time label, answers move the position value.
    ASSERT_TRUE(waitFor([&] { return ctx->playback.positionValue >= 10; }, 30000));
    EXPECT_NE(windows.form1->lblProgress->text().toStdString().find(" / 0:00:10"),
              std::string::npos);

    ASSERT_TRUE(windows.form1->Image31->isVisible());
    test::clickOn(windows.form1->Image31);  // pause
    EXPECT_TRUE(ctx->playback.paused);
    EXPECT_FALSE(windows.form1->Timer->isActive());
    EXPECT_EQ(ctx->lastOsdMessage, "[Paused]");
    // A relative seek while paused keeps the pause.
    relativeSeek(*ctx, -10);
    EXPECT_EQ(ctx->playbackEngine->sentCommands().back(), "pausing_keep seek -10");
    ctx->playbackEngine->send("pausing_keep_force get_property pause");
    ASSERT_TRUE(waitForLine("ANS_pause=yes"));

    ASSERT_TRUE(windows.form1->Image1->isVisible());
    test::clickOn(windows.form1->Image1);  // play goes on
    EXPECT_FALSE(ctx->playback.paused);
    ctx->playbackEngine->send("get_property pause");
    ASSERT_TRUE(waitForLine("ANS_pause=no"));
    ctx->playback.positionValue = 800;
    seek(*ctx);
    EXPECT_EQ(ctx->lastOsdMessage, "[Seek 80%]");
    ASSERT_TRUE(waitFor([&] { return ctx->playback.lastPosition >= 7; }, 30000));

    test::clickOn(windows.form1->Image2);  // stop
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(waitFor([&] { return !ctx->playback.playing; }));
    EXPECT_EQ(windows.form1->lblProgress->text(), "00:00:00/00:00:00");
    EXPECT_EQ(windows.form1->windowTitle(), "Brisk Player 2.0.0.1");
    EXPECT_EQ(ctx->playlist.current, 0);  // stopped on purpose: no advance
}

TEST_F(EngineTest, AudioOnlyFileStartsWithoutVideoAndMuteComesFirst) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    ctx->playback.muted = true;
    setPlaylist({media.audio});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    EXPECT_FALSE(ctx->playback.hasVideo);
    EXPECT_EQ(ctx->playbackEngine->sentCommands().front(), "mute");
    EXPECT_FALSE(windows.form1->VideoPanel->isVisible());
    // It keeps playing (a null audio output is there when no device is).
    ASSERT_TRUE(waitFor([&] { return ctx->playback.lastPosition >= 2; }, 30000));
    EXPECT_TRUE(ctx->playbackEngine->running());
}

TEST_F(EngineTest, AspectChangeRestartsAtAboutTheSamePosition) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    setPlaylist({media.video});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    ASSERT_TRUE(waitFor([&] { return ctx->playback.positionValue >= 20; }, 30000));
    int before = ctx->playback.positionValue;
    int instance = ctx->playbackEngine->instanceNumber();

    windows.form2->AspectRatio->setCurrentIndex(2);
    restartAtPosition(*ctx);
    EXPECT_EQ(ctx->playbackEngine->instanceNumber(), instance + 1);
    EXPECT_TRUE(ctx->playback.playing);
    std::vector<std::string> args = ctx->playCommandLine.args;
    EXPECT_NE(ctx->playCommandLine.text.find(" -aspect 16:9 "), std::string::npos);
    auto aspect = std::find(args.begin(), args.end(), "-aspect");
    ASSERT_NE(aspect, args.end());
    EXPECT_EQ(*(aspect + 1), "16:9");
    EXPECT_EQ(ctx->playbackEngine->sentCommands().back(),
              "seek " + std::to_string(before / 10) + " 1");
    // The first position answer ends the restart, near where it was.
    ASSERT_TRUE(waitFor([&] { return !ctx->playback.restarting; }, 30000));
    EXPECT_GE(ctx->playback.positionValue, before - 100);
    EXPECT_TRUE(ctx->playbackEngine->running());
    // A second restart within 500 ms is dropped.
    int afterFirst = ctx->playbackEngine->instanceNumber();
    ctx->playback.lastRestartTick = tickCount();
    restartAtPosition(*ctx);
    EXPECT_EQ(ctx->playbackEngine->instanceNumber(), afterFirst);
}

TEST_F(EngineTest, EndOfItemFollowsTheRepeatRule) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    windows.form1->RepeatMedia1->setChecked(false);
    setPlaylist({media.short1, media.short2});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    // The first ends by itself and the second starts.
    ASSERT_TRUE(
        waitFor([&] { return ctx->playlist.current == 1 && ctx->playback.mediaBegan; }, 30000));
    // The last one ends and, without repeat, the player stays idle.
    ASSERT_TRUE(waitFor([&] { return !ctx->playbackEngine->running(); }, 30000));
    EXPECT_FALSE(ctx->playback.opening);  // nothing new was opened
    EXPECT_EQ(ctx->playlist.current, 1);

    // With repeat on, the end of the last starts the first again.
    windows.form1->RepeatMedia1->setChecked(true);
    allowNextOpen();
    playIndex(*ctx, 1);
    ASSERT_TRUE(waitMediaBegan());
    ASSERT_TRUE(
        waitFor([&] { return ctx->playlist.current == 0 && ctx->playback.mediaBegan; }, 30000));
}

TEST_F(EngineTest, SecondOpenWithinTwoSecondsIsDropped) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    setPlaylist({media.video, media.audio});
    playIndex(*ctx, 0);
    int instance = ctx->playbackEngine->instanceNumber();
    playIndex(*ctx, 1);  // stops the first, but does not open the second
    EXPECT_EQ(ctx->playbackEngine->instanceNumber(), instance);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(ctx->playbackEngine->instanceNumber(), instance);
}

TEST_F(EngineTest, MissingEngineLeavesThePlayerIdleAndSaysSo) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Missing);
    setPlaylist({media.video, media.short1});
    windows.form1->RepeatMedia1->setChecked(true);
    playIndex(*ctx, 0);
    EXPECT_FALSE(ctx->playbackEngine->running());
    EXPECT_FALSE(ctx->playback.playing);
    EXPECT_FALSE(ctx->playback.opening);
    EXPECT_FALSE(ctx->playback.skipPending);  // no file plays without it: nothing is skipped
    EXPECT_EQ(windows.form1->lblStatus->text(), "Cannot start the playback engine");
    EXPECT_EQ(windows.form1->lblProgress->text(), "00:00:00/00:00:00");
}

// A file the engine cannot play is named in the status label and the list goes on with the
// next item; when every item fails the list stops after one pass.
TEST_F(EngineTest, UnplayableItemsAreReportedAndSkipped) {
    const auto& media = mediaFixtures();
    startPlayer(Engine::Real);
    TForm1& m = *windows.form1;
    const std::string text = dir.path() + "not media.avi";
    test::writeText(text, "just some words, no pictures\n");
    const std::string gone = dir.path() + "deleted.avi";
    setPlaylist({text, gone, media.short1});
    m.RepeatMedia1->setChecked(false);
    playIndex(*ctx, 0);
    EXPECT_TRUE(waitFor([&] { return m.lblStatus->text() == "Cannot play not media.avi"; }));
    EXPECT_TRUE(waitFor([&] { return m.lblStatus->text() == "Cannot play deleted.avi"; }));
    ASSERT_TRUE(waitFor([&] { return ctx->playlist.current == 2 && ctx->playback.mediaBegan; }));

    // Only failures, with repeat on: one pass, then the player stays idle and says why.
    stopPlayback(*ctx);
    ASSERT_TRUE(waitIdle());
    m.RepeatMedia1->setChecked(true);
    setPlaylist({text, gone});
    allowNextOpen();
    const int before = ctx->playbackEngine->instanceNumber();
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitFor([&] {
        return m.lblStatus->text() == "Cannot play deleted.avi" && !ctx->playback.skipPending &&
               !ctx->playbackEngine->running();
    }));
    EXPECT_EQ(ctx->playbackEngine->instanceNumber(), before + 2);
    EXPECT_EQ(ctx->playlist.current, 1);

    // The user's next choice starts a fresh pass.
    allowNextOpen();
    playIndex(*ctx, 1);
    EXPECT_TRUE(waitFor([&] { return ctx->playback.skipPending; }));
    stopPlayback(*ctx);  // and stopping drops the pending skip
    EXPECT_FALSE(ctx->playback.skipPending);
}

}  // namespace
}  // namespace brisk
