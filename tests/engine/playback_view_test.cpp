/*
 * Runs playback on an AppContext that has no main windows. RecordingPlaybackView supplies the
 * engine's drawing surface and the position timer, and records every status, title, position text
 * and playing state that playback reports. The test installs the real engine, hands ownership of
 * the view to the context, and calls initPlayback before playing and shutdownPlayback at the end.
 * It then checks, through the recorded fields, how opening, pausing, resuming and stopping are
 * shown.
 */
#include <algorithm>
#include <optional>

#include <QTimer>
#include <QWidget>

#include "engine/playback.h"
#include "engine/playback_rules.h"
#include "engine/playback_view.h"
#include "tests/engine/engine_fixture.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::mediaFixtures;
using test::waitFor;

// Playback's whole view of the windows: a native surface for the engine, the position timer,
// and what playback told it.
class RecordingPlaybackView : public PlaybackView {
public:
    // The surface is never shown; only its native window id goes to the engine, and winId creates
    // that window on first use.
    RecordingPlaybackView() { surface.resize(64, 48); }

    uint64_t videoSurfaceId() override { return static_cast<uint64_t>(surface.winId()); }
    // Empty settings and choices, so the run uses the defaults those types carry.
    CommandLineSettings engineSettings() override { return {}; }
    PlaybackChoices choices() override { return {}; }
    QTimer& positionTimer() override { return timer; }
    // A fixed size, so nothing depends on the display the test runs on.
    QSize screenSize() override { return {1280, 1024}; }
    // Every status is kept in order, so both the first and the last can be checked.
    void setStatusText(const std::string& text) override { statuses.push_back(text); }
    void setPositionText(const std::string& text) override { position = text; }
    void showPlayingState(bool playing) override { playingShown = playing; }
    void showPlayingTitle(const std::string& fileName) override { title = fileName; }
    void showIdleTitle() override { title = "(idle)"; }
    void keepAboveOthers(bool) override {}
    void hideVideo() override { videoHidden = true; }
    void arrangeForViewMode() override {}
    void askForFilesToOpen() override {}

    QWidget surface;
    QTimer timer;
    std::vector<std::string> statuses;
    std::string position;
    // Stays unset until playback first reports a state, which separates "never told" from false.
    std::optional<bool> playingShown;
    std::string title;
    bool videoHidden = false;
};

TEST_F(EngineTest, PlaybackRunsThroughItsViewWithoutTheWindows) {
    const auto& media = mediaFixtures();
    installEngine(Engine::Real);
    AppContext play;
    play.system.programFolder = dir.path();
    // Any error that playback reports fails the test at once.
    play.reportError = [](const std::string& m) { ADD_FAILURE() << m; };
    auto owned = std::make_unique<RecordingPlaybackView>();
    // The reference is taken before the move; the object keeps its address while the context owns
    // it.
    RecordingPlaybackView& view = *owned;
    play.playbackView = std::move(owned);
    // Must come before playIndex.
    initPlayback(play);
    BTPlaylist entry;
    entry.path = media.video;
    // Filled directly, because the fixture's setPlaylist works on the windowed context.
    play.playlist.entries.push_back(entry);

    playIndex(play, 0);
    ASSERT_TRUE(waitFor([&] { return play.playback.mediaBegan; }, 30000));
    // The engine draws into the surface the view gave.
    const std::vector<std::string>& args = play.playCommandLine.args;
    EXPECT_NE(std::find(args.begin(), args.end(), std::to_string(view.surface.winId())), args.end())
        << play.playCommandLine.text;
    ASSERT_FALSE(view.statuses.empty());
    EXPECT_EQ(view.statuses.front(), "Opening ...");
    EXPECT_EQ(view.statuses.back(), "");  // cleared once the media plays
    EXPECT_EQ(view.title, fileNameOf(media.video));
    EXPECT_EQ(view.playingShown, true);
    EXPECT_TRUE(view.timer.isActive());
    EXPECT_TRUE(waitFor([&] { return view.position.find(" / 0:00:10") != std::string::npos; }))
        << view.position;

    // Pause shows the play button and stops asking for the position; playing on asks again.
    pauseToggle(play);
    EXPECT_EQ(view.playingShown, false);
    EXPECT_FALSE(view.timer.isActive());
    pauseToggle(play);
    EXPECT_EQ(view.playingShown, true);
    // A change from this text shows that the timer asks for the position again.
    const std::string resumedAt = view.position;
    EXPECT_TRUE(waitFor([&] { return view.position != resumedAt; })) << view.position;

    stopPlayback(play);
    ASSERT_TRUE(
        waitFor([&] { return !play.playbackEngine->running() && !play.playback.playing; }, 30000));
    EXPECT_EQ(view.position, "00:00:00/00:00:00");
    EXPECT_EQ(view.playingShown, false);
    EXPECT_TRUE(view.videoHidden);
    EXPECT_EQ(view.title, "(idle)");
    EXPECT_FALSE(view.timer.isActive());
    // Pairs with initPlayback above.
    shutdownPlayback(play);
}

}  // namespace
}  // namespace brisk
