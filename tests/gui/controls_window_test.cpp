/*
 * Starts the player with no engine and checks its controls window, which has an equalizer page and
 * a colour page. The tests open the window from the main window's buttons, switch pages, drag
 * sliders with real pointer events, trigger presets and compare skin pictures. Results are read
 * from the settings, from the skin's latched buttons and from its slider values.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "skin/button_engine.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"
#include "video/tform3.h"
#include "video/tform8.h"
#include "windows/button_label.h"
#include "windows/slider_label.h"

namespace brisk {
namespace {

// Pixmaps and files may load in different pixel formats, so both sides are converted to one format
// before they are compared.
QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The player with no engine: the controls window's values change, nothing restarts.
class ControlsWindowTest : public test::PlayerTest {
protected:
    // No engine is started, so changed values never restart playback.
    void SetUp() override { startPlayer(); }

    TForm8& controls() { return *windows.form8; }

    // A drag on a slider as a user makes it: press, moves, release.
    void drag(const QWidget* slider, QPoint from, QPoint to) {
        // pointerTarget gives the window and point that receive events for a point in the slider;
        // the press must have a window.
        const test::PointerTarget start = test::pointerTarget(slider, from);
        const test::PointerTarget end = test::pointerTarget(slider, to);
        ASSERT_NE(start.window, nullptr);
        QTest::mousePress(start.window, Qt::LeftButton, {}, start.at);
        // A move to the midpoint comes first, so the slider sees a drag and not a jump to the end.
        QTest::mouseMove(end.window, (start.at + end.at) / 2);
        QTest::mouseMove(end.window, end.at);
        QTest::mouseRelease(end.window, Qt::LeftButton, {}, end.at);
    }

    QImage skinPicture(const char* file) const {
        return comparable(QImage(QString::fromStdString(ctx->skin.folder + file)));
    }
};

TEST_F(ControlsWindowTest, MainButtonsOpenTheirPageAndTheTabsAndCloseButtonWork) {
    TForm8& f = controls();
    test::clickOn(windows.form1->Image9);
    ASSERT_TRUE(test::waitFor([&] { return f.isVisible(); }));
    EXPECT_EQ(f.size(), QSize(320, 210));
    EXPECT_TRUE(f.Panel1->isVisible());
    EXPECT_FALSE(f.Panel2->isVisible());
    // The equalizer page latches skin button 45; the colour page latches 46.
    EXPECT_TRUE(isLatched(ctx->skin, 45));
    EXPECT_FALSE(isLatched(ctx->skin, 46));
    EXPECT_EQ(comparable(f.Image3->pixmap().toImage()), skinPicture("cbg1.png"));
    EXPECT_FALSE(f.Image->pixmap().isNull());
    f.grab().save(QStringLiteral(BRISK_BUILD_DIR "/controls_equalizer.png"));

    test::clickOn(f.Image2);
    EXPECT_TRUE(f.Panel2->isVisible());
    EXPECT_FALSE(f.Panel1->isVisible());
    EXPECT_TRUE(isLatched(ctx->skin, 46));
    EXPECT_FALSE(isLatched(ctx->skin, 45));
    EXPECT_EQ(comparable(f.Image14->pixmap().toImage()), skinPicture("cbg2.png"));
    f.grab().save(QStringLiteral(BRISK_BUILD_DIR "/controls_colour.png"));

    test::clickOn(f.Image1);
    EXPECT_TRUE(f.Panel1->isVisible());
    test::clickOn(f.Image15);
    ASSERT_TRUE(test::waitFor([&] { return !f.isVisible(); }));

    // The colour button opens the other page.
    test::clickOn(windows.form1->Image8);
    ASSERT_TRUE(test::waitFor([&] { return f.isVisible(); }));
    EXPECT_TRUE(f.Panel2->isVisible());
    EXPECT_TRUE(isLatched(ctx->skin, 46));
}

TEST_F(ControlsWindowTest, BandAndColourSlidersSetTheirValues) {
    TForm8& f = controls();
    test::clickOn(windows.form1->Image9);
    ASSERT_TRUE(test::waitFor([&] { return f.isVisible(); }));

    // Band 3 dragged to the top of its slider; the others stay flat while unlinked.
    drag(f.Image7, QPoint(7, 60), QPoint(7, 0));
    // The top of a band slider is 0 and flat is 500: only index 3, the dragged band, moves.
    EXPECT_EQ(ctx->settings.equalizer,
              (std::array<int, 10>{500, 500, 500, 0, 500, 500, 500, 500, 500, 500}));

    // Linked: band 1 to the bottom pulls its neighbours. The switch, latched at load, lets go.
    ASSERT_TRUE(isLatched(ctx->skin, 17));
    test::clickOn(f.Image16);
    ASSERT_TRUE(ctx->equalizerLinked);
    EXPECT_FALSE(isLatched(ctx->skin, 17));
    // The bottom of the slider is 1000; linked neighbours 0 and 2 are pulled above flat.
    drag(f.Image5, QPoint(7, 55), QPoint(7, f.Image5->height()));
    EXPECT_EQ(ctx->settings.equalizer[1], 1000);
    EXPECT_GT(ctx->settings.equalizer[0], 500);
    EXPECT_GT(ctx->settings.equalizer[2], 500);
    // Band sliders start at skin slider index 2, so sliders[2] shows band 0.
    EXPECT_EQ(ctx->skin.sliders[2].value, ctx->settings.equalizer[0]);

    // Reset brings every band and its slider back to flat.
    test::clickOn(f.Image17);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ctx->settings.equalizer[static_cast<std::size_t>(i)], 500) << i;
        EXPECT_EQ(ctx->skin.sliders[static_cast<std::size_t>(i + 2)].value, 500) << i;
    }

    test::clickOn(f.Image2);
    // Dragging the third colour slider to its right edge gives 1000 in that slot only.
    drag(f.Image23, QPoint(10, 8), QPoint(f.Image23->width(), 8));
    EXPECT_EQ(ctx->colourSliders, (std::array<int, 4>{0, 0, 1000, 0}));
}

TEST_F(ControlsWindowTest, APresetMovesItsBandsAndLeavesDashedOnesAlone) {
    TForm8& f = controls();
    test::clickOn(windows.form1->Image9);
    ASSERT_TRUE(test::waitFor([&] { return f.isVisible(); }));
    // Band 0 is set to 0 first, so the preset's effect on it can be seen.
    drag(f.Image4, QPoint(7, 50), QPoint(7, 0));
    ASSERT_EQ(ctx->settings.equalizer[0], 0);

    f.Classical1->trigger();
    EXPECT_TRUE(f.Classical1->isChecked());
    // Classical keeps band 0 at 0, from the drag above, and sets the others; its last band shows
    // on slider 11.
    EXPECT_EQ(ctx->settings.equalizer,
              (std::array<int, 10>{0, 500, 500, 500, 500, 500, 650, 650, 650, 750}));
    EXPECT_EQ(ctx->skin.sliders[11].value, 750);
    // Full bass sets all ten bands and unchecks the previous preset.
    f.FullBass1->trigger();
    EXPECT_EQ(ctx->settings.equalizer,
              (std::array<int, 10>{200, 200, 300, 400, 500, 600, 700, 800, 800, 800}));
    EXPECT_FALSE(f.Classical1->isChecked());
}

TEST_F(ControlsWindowTest, EachPageIsCoveredByItsBackgroundAndHoldsItsControlsWhole) {
    TForm8& f = controls();
    test::clickOn(windows.form1->Image9);
    ASSERT_TRUE(test::waitFor([&] { return f.isVisible(); }));
    for (QWidget* page : {f.Panel1, f.Panel2}) {
        const std::string name = page->objectName().toStdString();
        EXPECT_TRUE(f.rect().contains(page->geometry())) << name;
        const QLabel* background = page == f.Panel1 ? f.Image3 : f.Image14;
        EXPECT_EQ(background->pixmap().size(), page->size()) << name;
        for (const QWidget* control : page->findChildren<QWidget*>()) {
            EXPECT_TRUE(page->rect().contains(control->geometry()))
                << name << ": " << control->objectName().toStdString();
        }
        // A slider's pieces fill its picture: no row is left unpainted black.
        for (const SliderLabel* slider : page->findChildren<SliderLabel*>()) {
            const QImage picture = comparable(slider->pixmap().toImage());
            ASSERT_FALSE(picture.isNull()) << slider->objectName().toStdString();
            // A slider counts as black when every pixel of its bottom row is black, masking out
            // the alpha byte.
            bool black = true;
            for (int x = 0; x < picture.width(); ++x) {
                black = black && (picture.pixel(x, picture.height() - 1) & 0xFFFFFF) == 0;
            }
            EXPECT_FALSE(black) << slider->objectName().toStdString();
        }
    }
}

TEST_F(ControlsWindowTest, ThePresetsMenuOpensAtTheButtonsPlaceInItsPageFromTheWindowsCorner) {
    TForm8& f = controls();
    test::clickOn(windows.form1->Image9);
    ASSERT_TRUE(test::waitFor([&] { return f.isVisible(); }));
    test::clickOn(f.Image18);
    ASSERT_TRUE(test::waitFor([&] { return f.PopupMenu->isVisible(); }));
    // The menu's position is the window's position plus the button's position in its page.
    EXPECT_EQ(f.PopupMenu->pos(), f.pos() + f.Image18->pos());
    f.PopupMenu->close();
}

TEST_F(ControlsWindowTest, EscapeClosesTheControlsAndCaptureWindows) {
    // Each case is shown, activated and closed with Escape in turn; its name labels any failure.
    const struct {
        const char* name;
        QWidget* window;
    } cases[] = {{"controls", windows.form8}, {"capture options", windows.form3}};
    for (const auto& c : cases) {
        c.window->show();
        c.window->activateWindow();
        ASSERT_TRUE(test::waitFor([&] { return c.window->isVisible(); })) << c.name;
        QTest::keyClick(c.window->windowHandle(), Qt::Key_Escape);
        EXPECT_TRUE(test::waitFor([&] { return !c.window->isVisible(); })) << c.name;
    }
}

}  // namespace
}  // namespace brisk
