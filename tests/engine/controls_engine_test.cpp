#include <QScreen>
#include <QTest>

#include "skin/button_engine.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/mouse.h"
#include "video/tform8.h"

namespace brisk {
namespace {

using test::mediaFixtures;
using test::waitFor;

// Mean of red, green and blue over the engine's picture as the screen shows it.
double meanLevel(TForm1& form) {
    QCoreApplication::processEvents();
    const QRect r(form.VideoPanel->mapToGlobal(QPoint(0, 0)), form.VideoPanel->size());
    const QImage shot = form.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < shot.height(); y += 4) {
        for (int x = 0; x < shot.width(); x += 4) {
            const QColor c = shot.pixelColor(x, y);
            sum += c.red() + c.green() + c.blue();
            count += 3;
        }
    }
    return count > 0 ? sum / count : 0;
}

// The controls window acting on a real engine that plays a long video.
class ControlsEngineTest : public test::EngineTest {
protected:
    void playLongVideo() {
        startPlayer(Engine::Real);
        setPlaylist({mediaFixtures().longVideo});
        allowNextOpen();
        playIndex(*ctx, 0);
        ASSERT_TRUE(waitMediaBegan());
        test::clickOn(windows.form1->Image9);
        ASSERT_TRUE(waitFor([&] { return windows.form8->isVisible(); }));
    }

    // Press, a few moves and release on a slider, as a user drags it.
    void drag(const QWidget* slider, QPoint from, QPoint to) {
        const test::PointerTarget start = test::pointerTarget(slider, from);
        const test::PointerTarget end = test::pointerTarget(slider, to);
        ASSERT_NE(start.window, nullptr);
        QTest::mousePress(start.window, Qt::LeftButton, {}, start.at);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(end.window, start.at + (end.at - start.at) * step / 4);
        }
        QTest::mouseRelease(end.window, Qt::LeftButton, {}, end.at);
    }
};

TEST_F(ControlsEngineTest, ABandDragRestartsOnceWithItsGain) {
    ASSERT_NO_FATAL_FAILURE(playLongVideo());
    const int instance = ctx->playbackEngine->instanceNumber();
    ctx->playback.lastRestartTick = 0;

    // Band 0 to the top boosts it; the moves on the way restart nothing.
    drag(windows.form8->Image4, QPoint(7, 60), QPoint(7, 0));
    ASSERT_TRUE(waitFor([&] { return !ctx->playback.restarting && ctx->playback.mediaBegan; }));
    EXPECT_EQ(ctx->playbackEngine->instanceNumber(), instance + 1);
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
    ASSERT_TRUE(waitFor([&] { return !f.isVisible() && meanLevel(m) > 20; }));
    const double before = meanLevel(m);

    test::clickOn(m.Image8);
    ASSERT_TRUE(waitFor([&] { return f.isVisible(); }));
    drag(f.Image24, QPoint(2, 8), QPoint(f.Image24->width() - 1, 8));
    ASSERT_GE(ctx->settings.lastColours.brightness, 90);
    test::clickOn(f.Image15);
    EXPECT_TRUE(waitFor([&] { return !f.isVisible() && meanLevel(m) > before + 60; }))
        << "before " << before << ", now " << meanLevel(m);
}

}  // namespace
}  // namespace brisk
