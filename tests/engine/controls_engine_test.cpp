/*
 * Tests the controls window against a real engine that plays a video, checking what each slider,
 * drag and preset actually reaches the engine, the screen or the sound. meanColour and meanLevel
 * grab the video panel off the screen and average its pixels, and pcmEnergy measures a WAV file
 * the engine was configured to write. ControlsEngineTest starts the player, plays one file, waits
 * for its media to begin and opens the controls window, which the tests assume is visible.
 * Restarts are counted through the engine's instance number, and gains and colours are read from
 * the play command line and the list of sent commands.
 */
#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <cstring>

#include "skin/button_engine.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/mouse.h"
#include "tests/support/test_support.h"
#include "video/equalizer.h"
#include "video/tform8.h"
#include "windows/slider_label.h"

namespace brisk {
namespace {

using test::mediaFixtures;
using test::waitFor;

// Averages on the 0–255 scale of QColor; all three stay 0 when no pixel was sampled.
struct MeanColour {
    double r = 0, g = 0, b = 0;
};

// Mean colour of a part of the engine's picture as the screen shows it; the part is given in
// fractions of the video panel.
MeanColour meanColour(TForm1& form, QRectF part = {0, 0, 1, 1}) {
    // Lets pending paints happen so the grab shows the current frame rather than an earlier one.
    QCoreApplication::processEvents();
    const QRect r(form.VideoPanel->mapToGlobal(QPoint(0, 0)), form.VideoPanel->size());
    const QImage shot = form.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    MeanColour mean;
    int count = 0;
    const int w = shot.width(), h = shot.height();
    // Every fourth pixel in each direction; for redArea (0.1, 0.1, 0.3, 0.3) on a 640×480 panel, x
    // runs 64..252 and y 48..188, giving 48 × 36 = 1728 samples.
    for (int y = static_cast<int>(part.top() * h); y < static_cast<int>(part.bottom() * h);
         y += 4) {
        for (int x = static_cast<int>(part.left() * w); x < static_cast<int>(part.right() * w);
             x += 4) {
            const QColor c = shot.pixelColor(x, y);
            mean.r += c.red();
            mean.g += c.green();
            mean.b += c.blue();
            ++count;
        }
    }
    // An empty part leaves count at 0, so the division is skipped and black comes back.
    if (count > 0) {
        mean.r /= count;
        mean.g /= count;
        mean.b /= count;
    }
    return mean;
}

// Mean of red, green and blue over the whole picture.
double meanLevel(TForm1& form) {
    const MeanColour c = meanColour(form);
    return (c.r + c.g + c.b) / 3;
}

// Mean square of the samples of a WAV file the engine wrote (16-bit or float), full scale 1.
double pcmEnergy(const std::string& path) {
    const std::string bytes = test::readText(path);
    // The chunks are found by searching for their tags rather than walking the chunk list; fmt+8
    // holds the format tag and fmt+22 the bits per sample, so fmt+24 bytes must exist to read
    // both.
    const std::size_t fmt = bytes.find("fmt ");
    const std::size_t data = bytes.find("data");
    if (fmt == std::string::npos || data == std::string::npos || bytes.size() < fmt + 24) {
        ADD_FAILURE() << "no WAV file at " << path;
        return 0;
    }
    uint16_t tag = 0, bits = 0;
    std::memcpy(&tag, bytes.data() + fmt + 8, 2);
    std::memcpy(&bits, bytes.data() + fmt + 22, 2);
    double sum = 0;
    std::size_t count = 0;
    // Reading starts 8 bytes past the data tag (its id and size) and runs to the end of the file;
    // channels are not separated, so each interleaved sample counts once.
    for (std::size_t i = data + 8; i + bits / 8 <= bytes.size(); i += bits / 8, ++count) {
        double v = 0;
        // Tag 3 is IEEE float and tag 1 integer PCM; any other pair fails the test and returns 0.
        if (tag == 3 && bits == 32) {
            float f = 0;
            std::memcpy(&f, bytes.data() + i, 4);
            v = f;
        } else if (tag == 1 && bits == 16) {
            int16_t n = 0;
            std::memcpy(&n, bytes.data() + i, 2);
            // Dividing by 32768 maps the lowest 16-bit value, -32768, to exactly -1.0.
            v = n / 32768.0;
        } else {
            ADD_FAILURE() << "sample format " << tag << "/" << bits;
            return 0;
        }
        sum += v * v;
    }
    // A full-scale sine gives about 0.5, a silent file 0.
    return count > 0 ? sum / static_cast<double>(count) : 0;
}

// The controls window acting on a real engine that plays a long video.
class ControlsEngineTest : public test::EngineTest {
protected:
    // Wrapping in ASSERT_NO_FATAL_FAILURE makes a failed assertion inside playVideo stop the
    // calling test too, not just the helper.
    void playLongVideo() { ASSERT_NO_FATAL_FAILURE(playVideo(mediaFixtures().longVideo)); }

    // allowNextOpen must come before playIndex; the controls window is opened only once media has
    // begun.
    void playVideo(const std::string& path) {
        startPlayer(Engine::Real);
        setPlaylist({path});
        allowNextOpen();
        playIndex(*ctx, 0);
        ASSERT_TRUE(waitMediaBegan());
        test::clickOn(windows.form1->Image9);
        ASSERT_TRUE(waitFor([&] { return windows.form8->isVisible(); }));
    }

    // Press, a few moves and release on a slider, as a user drags it.
    void drag(const QWidget* slider, QPoint from, QPoint to) {
        // Each point is turned into the window and local position that actually receive pointer
        // events for the slider.
        const test::PointerTarget start = test::pointerTarget(slider, from);
        const test::PointerTarget end = test::pointerTarget(slider, to);
        ASSERT_NE(start.window, nullptr);
        QTest::mousePress(start.window, Qt::LeftButton, {}, start.at);
        // Four steps from start to end; dragging from (7, 60) to (7, 0) moves to y 45, 30, 15 and
        // 0, so the last move lands on the release point.
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(end.window, start.at + (end.at - start.at) * step / 4);
        }
        QTest::mouseRelease(end.window, Qt::LeftButton, {}, end.at);
    }
};

TEST_F(ControlsEngineTest, ABandDragRestartsOnceWithItsGain) {
    ASSERT_NO_FATAL_FAILURE(playLongVideo());
    const int instance = ctx->playbackEngine->instanceNumber();
    // Reset before every change that is expected to restart the engine, here and in the tests
    // below.
    ctx->playback.lastRestartTick = 0;

    // Band 0 to the top boosts it; the moves on the way restart nothing.
    drag(windows.form8->Image4, QPoint(7, 60), QPoint(7, 0));
    ASSERT_TRUE(waitFor([&] { return !ctx->playback.restarting && ctx->playback.mediaBegan; }));
    // Exactly one new instance: the moves during the drag must not each restart the engine.
    EXPECT_EQ(ctx->playbackEngine->instanceNumber(), instance + 1);
    // The trailing space makes the whole list of ten gains match, not just its beginning.
    EXPECT_NE(ctx->playCommandLine.text.find("-af equalizer=12:0:0:0:0:0:0:0:0:0 "),
              std::string::npos)
        << ctx->playCommandLine.text;
    EXPECT_TRUE(ctx->playbackEngine->running());
}

TEST_F(ControlsEngineTest, AColourDragSendsItsUndoAndApplyPairs) {
    ASSERT_NO_FATAL_FAILURE(playLongVideo());
    TForm8& f = *windows.form8;
    test::clickOn(f.Image2);
    const int width = f.Image21->width();
    const std::size_t before = ctx->playbackEngine->sentCommands().size();

    const test::PointerTarget start = test::pointerTarget(f.Image21, QPoint(width * 3 / 10, 8));
    QTest::mousePress(start.window, Qt::LeftButton, {}, start.at);
    // Slider value divided by 10 is the figure in the hue command, so a slider at 300 sends "hue
    // +30".
    const int pressed = ctx->colourSliders[0] / 10;
    const test::PointerTarget end = test::pointerTarget(f.Image21, QPoint(width * 7 / 10, 8));
    QTest::mouseMove(end.window, end.at);
    QTest::mouseRelease(end.window, Qt::LeftButton, {}, end.at);
    const int released = ctx->colourSliders[0] / 10;
    ASSERT_GT(released, pressed);

    // The position timer's queries go out in between; only the colour commands count here.
    const auto& sent = ctx->playbackEngine->sentCommands();
    std::vector<std::string> colour;
    for (std::size_t i = before; i < sent.size(); ++i) {
        if (sent[i].starts_with("hue ")) {
            colour.push_back(sent[i]);
        }
    }
    // Exactly two undo-and-apply pairs, one for the press and one for the release, so the move in
    // between adds no hue command.
    const std::vector<std::string> expected{"hue -0", "hue +" + std::to_string(pressed),
                                            "hue -" + std::to_string(pressed),
                                            "hue +" + std::to_string(released)};
    EXPECT_EQ(colour, expected);
    EXPECT_EQ(ctx->settings.lastColours.hue, released);
}

TEST_F(ControlsEngineTest, BrightnessVisiblyChangesThePicture) {
    ASSERT_NO_FATAL_FAILURE(playLongVideo());
    TForm8& f = *windows.form8;
    TForm1& m = *windows.form1;
    // The controls window sits in front of the picture while open.
    test::clickOn(f.Image15);
    // Waiting for a mean above 20 ensures the baseline is taken from a shown picture, not a black
    // panel.
    ASSERT_TRUE(waitFor([&] { return !f.isVisible() && meanLevel(m) > 20; }));
    const double before = meanLevel(m);

    test::clickOn(m.Image8);
    ASSERT_TRUE(waitFor([&] { return f.isVisible(); }));
    // Dragged to the right end; the brightness must then read at least 90 and lift the mean level
    // by more than 60.
    drag(f.Image24, QPoint(2, 8), QPoint(f.Image24->width() - 1, 8));
    ASSERT_GE(ctx->settings.lastColours.brightness, 90);
    test::clickOn(f.Image15);
    EXPECT_TRUE(waitFor([&] { return !f.isVisible() && meanLevel(m) > before + 60; }))
        << "before " << before << ", now " << meanLevel(m);
}

TEST_F(ControlsEngineTest, EachPresetRestartsWithItsGains) {
    ASSERT_NO_FATAL_FAILURE(playLongVideo());
    // In menu order from flat: the dashed bands of "Classical" and "Club" keep what was before.
    const struct {
        const char* item;
        const char* gains;
    } presets[] = {
        {"Default1", "0:0:0:0:0:0:0:0:0:0"},
        {"Classical1", "0:0:0:0:0:0:-4:-4:-4:-6"},
        {"Club1", "0:0:2:5:7:7:5:2:-4:-6"},
        {"Dance1", "7:5:2:2:0:0:0:2:2:2"},
        {"FullBass1", "7:7:5:2:0:-2:-5:-7:-7:-7"},
        {"FullBassTreble1", "7:7:2:-2:0:2:5:7:10:10"},
        {"FullTreble1", "-7:-7:-7:-5:-2:0:2:2:2:2"},
        {"LaptopSpeakers1", "0:2:0:-2:0:2:5:7:7:7"},
        {"LargeHall1", "7:7:5:5:2:0:0:0:2:2"},
        {"Live1", "-2:0:2:1:0:-1:0:1:2:5"},
        {"Party1", "2:2:0:0:0:0:0:0:2:2"},
        {"Pop1", "-2:0:2:2:0:-2:-2:-2:-2:-2"},
        {"Reggae1", "0:0:-2:-5:-2:0:2:2:0:0"},
        {"Rock1", "7:5:2:0:2:5:7:7:7:7"},
        {"Ska1", "0:-2:0:2:5:7:7:7:7:7"},
        {"Soft1", "0:-2:-5:-7:-5:-2:0:2:5:7"},
        {"SoftRock1", "0:0:-2:-5:-7:-10:-7:-5:-2:0"},
        {"Scare1", "7:7:2:-2:-7:-5:-2:0:0:0"},
    };
    for (const auto& p : presets) {
        // Actions are found by object name; a null result means the menu has no action of that
        // name.
        QAction* item = windows.form8->PopupMenu->findChild<QAction*>(QString::fromLatin1(p.item));
        ASSERT_NE(item, nullptr) << p.item;
        const int instance = ctx->playbackEngine->instanceNumber();
        ctx->playback.lastRestartTick = 0;
        item->trigger();
        ASSERT_TRUE(waitFor([&] {
            return ctx->playbackEngine->instanceNumber() == instance + 1 &&
                   !ctx->playback.restarting && ctx->playback.mediaBegan;
        })) << p.item;
        EXPECT_NE(ctx->playCommandLine.text.find(std::string("-af equalizer=") + p.gains + " "),
                  std::string::npos)
            << p.item << ": " << ctx->playCommandLine.text;
    }
}

TEST_F(ControlsEngineTest, ACutOfTheLowBandsLowersALowToneAndLeavesAHighOne) {
    startPlayer(Engine::Real);
    // The engine writes its sound into a file, as fast as it decodes. The quotes keep the
    // blank in the path, the length prefix any colon.
    const std::string pcm = dir.path() + "sound out.wav";
    // For a path of "/tmp/x/sound out.wav" the appended line reads
    // ao="pcm:fast:file=%20%/tmp/x/sound out.wav".
    test::writeText(engineHome() + "config", test::readText(engineHome() + "config") +
                                                 "ao=\"pcm:fast:file=%" +
                                                 std::to_string(pcm.size()) + "%" + pcm + "\"\n");
    // The old output is removed first so a stale file is never measured; the wait ends once a new
    // engine instance has run and stopped and playback is over, so the file holds the whole tone.
    const auto playToEnd = [&](const std::string& file, const EqualizerBands& bands) {
        std::filesystem::remove(pcm);
        ctx->settings.equalizer = bands;
        setPlaylist({file});
        allowNextOpen();
        const int instance = ctx->playbackEngine->instanceNumber();
        playIndex(*ctx, 0);
        EXPECT_TRUE(waitFor([&] {
            return ctx->playbackEngine->instanceNumber() > instance &&
                   !ctx->playbackEngine->running() && !ctx->playback.playing;
        }));
        return pcmEnergy(pcm);
    };
    // A band value of 500 gives gain 0 on the command line, so flat leaves every band unchanged.
    const EqualizerBands flat{500, 500, 500, 500, 500, 500, 500, 500, 500, 500};
    // The four lowest bands at the bottom of their sliders.
    const EqualizerBands lowCut{1000, 1000, 1000, 1000, 500, 500, 500, 500, 500, 500};
    const struct {
        int hertz;
        double lowest, highest;  // the cut's energy against flat
    } tones[] = {{60, 0, 0.25}, {5000, 0.8, 1.25}};
    for (const auto& t : tones) {
        // A file each: the player remembers a file's equalizer and would bring the flat one back.
        const std::string tone = dir.path() + std::to_string(t.hertz) + " Hz";
        test::writeTone(tone + " flat.wav", t.hertz);
        test::writeTone(tone + " cut.wav", t.hertz);
        const double before = playToEnd(tone + " flat.wav", flat);
        const double after = playToEnd(tone + " cut.wav", lowCut);
        // A near-silent flat result would make the ratio meaningless, so the test stops for that
        // tone.
        ASSERT_GT(before, 0.001) << t.hertz;
        EXPECT_GE(after / before, t.lowest) << t.hertz << " Hz: " << before << " -> " << after;
        EXPECT_LE(after / before, t.highest) << t.hertz << " Hz: " << before << " -> " << after;
    }
}

TEST_F(ControlsEngineTest, FullHueTurnsTheRedAreaAwayFromRed) {
    const std::string clip = dir.path() + "pattern.avi";
    test::writePatternClip(clip);
    ASSERT_NO_FATAL_FAILURE(playVideo(clip));
    TForm8& f = *windows.form8;
    TForm1& m = *windows.form1;
    const QRectF redArea(0.1, 0.1, 0.3, 0.3);
    test::clickOn(f.Image15);
    // The top-left area must read strongly red before hue is changed, otherwise the later
    // comparison proves nothing.
    ASSERT_TRUE(waitFor([&] {
        const MeanColour c = meanColour(m, redArea);
        return !f.isVisible() && c.r > 150 && c.g < 60 && c.b < 60;
    }));
    const MeanColour before = meanColour(m, redArea);

    test::clickOn(m.Image8);
    ASSERT_TRUE(waitFor([&] { return f.isVisible(); }));
    drag(f.Image21, QPoint(2, 8), QPoint(f.Image21->width() - 1, 8));
    ASSERT_GE(ctx->settings.lastColours.hue, 90);
    test::clickOn(f.Image15);
    EXPECT_TRUE(waitFor([&] {
        const MeanColour c = meanColour(m, redArea);
        // Red must drop below half its earlier mean and below the larger of green and blue.
        return !f.isVisible() && c.r < before.r / 2 && c.r < std::max(c.g, c.b);
    })) << "before "
        << before.r << "," << before.g << "," << before.b;
}

TEST_F(ControlsEngineTest, TheShownSlidersReturnToNeutralWhenPlaybackEnds) {
    ASSERT_NO_FATAL_FAILURE(playLongVideo());
    TForm8& f = *windows.form8;
    const QImage band = f.Image7->pixmap().toImage();
    const QImage brightness = f.Image24->pixmap().toImage();
    ASSERT_FALSE(band.isNull());
    ASSERT_FALSE(brightness.isNull());

    test::clickOn(f.Image2);
    drag(f.Image24, QPoint(2, 8), QPoint(f.Image24->width() * 3 / 4, 8));
    test::clickOn(f.Image1);
    ctx->playback.lastRestartTick = 0;
    drag(f.Image7, QPoint(7, 55), QPoint(7, 10));
    ASSERT_TRUE(waitFor([&] { return !ctx->playback.restarting && ctx->playback.mediaBegan; }));
    // The pointer rests on another band, so neither slider shows its hover look.
    test::moveOnto(f.Image4, QPoint(7, 100));
    ASSERT_NE(f.Image7->pixmap().toImage(), band);
    ASSERT_NE(f.Image24->pixmap().toImage(), brightness);

    // After the stop the slider images must equal those captured before any change, band 3 must be
    // back at 500, colour slider 3 at 0, and the controls window must stay open.
    stopPlayback(*ctx);
    EXPECT_TRUE(waitFor([&] {
        return !ctx->playback.playing && f.Image7->pixmap().toImage() == band &&
               f.Image24->pixmap().toImage() == brightness;
    }));
    EXPECT_EQ(ctx->settings.equalizer[3], 500);
    EXPECT_EQ(ctx->colourSliders[3], 0);
    EXPECT_TRUE(f.isVisible());
}

}  // namespace
}  // namespace brisk
