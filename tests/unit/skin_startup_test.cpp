/*
 * Runs the skin start-up steps on the built default skin against a RecordingSkinHost, which
 * records what it is told instead of drawing. The tests read the host's boxes, background, colours
 * and counters back. From these they check the main window's arrangement, the progress row's
 * layout, resizing, video and full screen, and the handling of a refused skin name.
 */
#include <gtest/gtest.h>

#include "context/context.h"
#include "skin/skin_compose.h"
#include "skin/skin_files.h"
#include "skin/skin_startup.h"
#include "tests/support/recording_skin_host.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

// The skin's start-up run against a host without windows, on the built default skin.
class SkinStartupTest : public ::testing::Test {
protected:
    // Builds a program folder holding the default skin and routes reported errors into `reported`.
    // It also gives the host its starting boxes and text sizes; boxes left empty are ones the
    // start-up must place.
    void SetUp() override {
        test::makeProgramFolder(dir.path());
        ctx.system.programFolder = dir.path();
        ctx.reportError = [this](const std::string& m) { reported.push_back(m); };
        owned = std::make_unique<test::RecordingSkinHost>();
        // startSkin moves `owned` into createSkinTables, so after that this raw pointer is the
        // only way the test reaches the recorder.
        host = owned.get();
        host->boxes = {{"Image58", {0, 0, 480, 160}},
                       {"Image15", {0, 0, 0, 14}},
                       {"lblCurrentFile", {}},
                       {"lblProgress", {}},
                       {"lblStatus", {0, 0, 60, 5}},
                       {"VButtons", {0, 0, 0, 20}},
                       {"VHouse", {}},
                       {"VImage", {}}};
        // The measured text sizes the layout reads for the file name and time labels.
        host->textSizes = {{"lblCurrentFile", {70, 13}}, {"lblProgress", {40, 13}}};
    }

    // The start-up's skin steps, in their order.
    void startSkin() {
        // This step goes first because it is the only one handed the host; every later step
        // reaches it through the context.
        createSkinTables(ctx, std::move(owned));
        loadSliderImages(ctx);
        loadButtonImages(ctx);
        paintAllSliders(ctx);
        paintAllButtons(ctx);
        readSkinColours(ctx);
        loadPanelButtonBars(ctx);
        arrangeMainWindow(ctx);
    }

    test::TempFolder dir;
    AppContext ctx;
    std::unique_ptr<test::RecordingSkinHost> owned;
    test::RecordingSkinHost* host = nullptr;
    std::vector<std::string> reported;
};

TEST_F(SkinStartupTest, DefaultSkinReachesTheMainWindowThroughItsHost) {
    startSkin();
    // The streamed reported.front() is evaluated only when the assertion fails, and then the
    // vector is not empty.
    ASSERT_TRUE(reported.empty()) << reported.front();
    EXPECT_TRUE(host->buttonShown.contains(9));    // a main window button
    EXPECT_FALSE(host->buttonShown.contains(44));  // the controls window has not been shown
    // 16 is the corner diameter the default skin gives the main window; full screen later sets it
    // to 0.
    EXPECT_EQ(host->cornerDiameter, 16);
    ASSERT_TRUE(host->background);
    EXPECT_EQ(host->background->width, 480);
    EXPECT_EQ(host->background->height, 160);

    // Colours are read straight from the skin's data.INI, so the host's text colours are compared
    // with the file's entries rather than with fixed values.
    const SkinColours colours =
        brisk::readSkinColours(dir.path() + "bin/skin/default/data.INI").colours;
    ASSERT_TRUE(host->textColours);
    EXPECT_EQ(host->textColours->fileName, colours.get("fntext"));
    EXPECT_EQ(host->textColours->time, colours.get("ptext"));
    EXPECT_EQ(host->textColours->status, colours.get("stext"));
    EXPECT_EQ(host->playlistLook, &ctx.skin.playlist);
    // Every bar piece named in kPanelBarFiles must have reached the host with a width above zero.
    for (const PanelBarFiles& piece : kPanelBarFiles) {
        ASSERT_TRUE(host->barPieces.contains(piece.control)) << piece.control;
        EXPECT_GT(host->barPieces[piece.control].width, 0) << piece.control;
    }
    EXPECT_GT(host->barArrangements, 0);

    // The time by the seek bar's end, the status before it and as high as it.
    const Box& seek = host->boxes["Image15"];
    // These are references into the host's box map, so they show placeProgressLabel's later
    // re-placement without being looked up again.
    const Box& time = host->boxes["lblProgress"];
    const Box& status = host->boxes["lblStatus"];
    // The seek bar spans the 480-wide background less 16.
    EXPECT_EQ(seek.width, 480 - 16);
    EXPECT_EQ(time.width, 40);
    EXPECT_LE(time.right(), seek.right());
    EXPECT_LT(status.right(), time.left);
    EXPECT_EQ(status.height, time.height);
    EXPECT_EQ(host->boxes["lblCurrentFile"].width, 70);
    // A time text wider than the row ends with the bar and leaves the status no room.
    host->textSizes["lblProgress"] = {600, 13};
    placeProgressLabel(ctx);
    EXPECT_EQ(time.right(), seek.right());
    EXPECT_EQ(status.width, 0);

    // A secondary window asks for a 200 x 90 background, a colour key for its text and an extra
    // picture.
    const SecondaryWindowLook look =
        secondaryWindowLook(ctx, "bg6.png", {200, 90}, "p1text", "xtr2.png");
    EXPECT_TRUE(look.skinned);
    EXPECT_EQ(look.background.width(), 200);
    EXPECT_EQ(look.background.height(), 90);
    EXPECT_FALSE(look.picture.empty());
    EXPECT_EQ(look.text, colours.get("p1text"));
    EXPECT_TRUE(reported.empty());
}

TEST_F(SkinStartupTest, VideoFillsItsHouseAndFullScreenSquaresTheWindowWithoutALayout) {
    startSkin();
    ctx.viewMode = ViewVideo;
    // The window grows to 480 x 400 before it is arranged in video mode.
    host->window = {480, 400};
    arrangeMainWindow(ctx);
    const Box house = host->boxes["VHouse"];
    EXPECT_GT(house.width, 0);
    EXPECT_GT(house.height, 0);
    // The video image fills its house from the house's own origin.
    EXPECT_EQ(host->boxes["VImage"], (Box{0, 0, house.width, house.height}));
    // Of the two arrangements so far, only the one in video mode repaints the backdrop.
    EXPECT_EQ(host->backdropRepaints, 1);

    ctx.fullScreen = true;
    const int placements = host->placements;
    // The background is cleared so that its staying empty shows that full screen composes none.
    host->background.reset();
    arrangeMainWindow(ctx);
    EXPECT_EQ(host->cornerDiameter, 0);
    // An unchanged placement count shows that full screen places no controls.
    EXPECT_EQ(host->placements, placements);
    EXPECT_FALSE(host->background);
    EXPECT_TRUE(reported.empty());
}

TEST_F(SkinStartupTest, ResizeToTheArrangedSizeComposesNothingAgain) {
    startSkin();
    // The window and its background control take the new size, then the window is told.
    auto resize = [this](int width, int height) {
        host->window = {width, height};
        host->boxes["Image58"] = {0, 0, width, height};
        host->background.reset();
        mainWindowResized(ctx);
    };
    const int placements = host->placements;
    resize(480, 160);  // a window first shown is told the size it already has
    // At the size already arranged, neither a background nor any placement follows.
    EXPECT_FALSE(host->background);
    EXPECT_EQ(host->placements, placements);

    resize(480, 400);
    ASSERT_TRUE(host->background);
    EXPECT_EQ(host->background->height, 400);
    EXPECT_GT(host->placements, placements);

    resize(480, 160);  // the first size, no longer the arranged one
    ASSERT_TRUE(host->background);
    EXPECT_EQ(host->background->height, 160);
    EXPECT_TRUE(reported.empty());
}

TEST_F(SkinStartupTest, RefusedSkinNameIsReportedOnceAndLeavesTheWindowPlain) {
    // This name climbs out of the skins folder, and the test expects it to be refused.
    ctx.settings.skin = "../default";
    startSkin();
    // Reloading the same refused name must not report it a second time.
    reloadSkin(ctx);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("../default"), std::string::npos) << reported[0];
    // The corner diameter of 16 still holds, while the background and text colours stay unset.
    EXPECT_EQ(host->cornerDiameter, 16);
    EXPECT_FALSE(host->background);
    EXPECT_FALSE(host->textColours);
    EXPECT_FALSE(secondaryWindowLook(ctx, "bg6.png", {200, 90}, "p1text", nullptr).skinned);
}

}  // namespace
}  // namespace brisk
