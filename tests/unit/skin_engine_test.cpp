/*
 * Drives the skin engine's button, slider, layout and background code against a recording host
 * that keeps the last bitmap shown for each button and slider, then reads single pixels of those
 * bitmaps. The fixture gives every button three solid 4x4 looks and every slider five solid pieces
 * of distinct colours, so the colour of one pixel tells which state or piece drew it. Button tests
 * step through hover, press, release, latches and radio groups. Slider tests step through pointer
 * down, move and up, twin sliders and the fill bar with bookmarks. The last two tests need no
 * fixture: one checks the boxes of the main window layout, the other composes a background from
 * PNG pieces saved to a temporary folder.
 */
#include <gtest/gtest.h>

#include <map>

#include "skin/button_engine.h"
#include "skin/image_files.h"
#include "skin/main_layout.h"
#include "skin/skin_compose.h"
#include "skin/slider_engine.h"
#include "tests/support/recording_skin_host.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

// Bitmaps hold three bytes per pixel, so pixel x starts at byte 3 * x of its row, and the three
// bytes are returned in the order they are stored.
Rgb pixel(const Bitmap& b, int x, int y) {
    const uint8_t* p = b.row(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

// Records what the engine shows, with controls of fixed sizes.
struct RecordingHost : test::RecordingSkinHost {
    // Fixed sizes per slider index make pointer positions and drawn widths in the tests map to
    // known values; sliders 0 and 16 get different sizes, while 1 and 17 share one.
    RecordingHost() {
        sliderSizes = {{0, kSeekBarSize},   {1, kVolumeBarSize},  {2, kBandSize},
                       {7, kBandSize},      {12, kColourBarSize}, {16, kFullSeekBarSize},
                       {17, kVolumeBarSize}};
    }
};

// Three distinct grey levels, so one pixel tells whether a button shows its normal, hover or
// pressed look.
constexpr Rgb kNormal{10, 10, 10}, kHover{20, 20, 20}, kPressed{30, 30, 30};

struct SkinFixture : ::testing::Test {
    SkinState skin;
    RecordingHost host;
    // Only window 0 starts shown; buttons of other windows keep their state but are not drawn,
    // which the secondary-window test relies on. The solid looks are assigned after the tables are
    // built.
    void SetUp() override {
        skin.host = &host;
        skin.windowShown.fill(false);
        skin.windowShown[0] = true;
        initButtonTable(skin);
        initSliderTable(skin);
        for (BTButton& b : skin.buttons) {
            b.normal = test::solidBitmap(4, 4, kNormal);
            b.hover = test::solidBitmap(4, 4, kHover);
            b.pressedImage = test::solidBitmap(4, 4, kPressed);
        }
        // Slider pieces: ends red and blue, track grey, played part or thumb green, hover white.
        for (BTTrackBars& s : skin.sliders) {
            // Pieces are 2 pixels wide for each end, 4 for the track tile and 9 for both thumb
            // pieces, all 14 tall; the pixel columns checked in the slider tests depend on these
            // widths.
            s.images = {
                test::solidBitmap(2, 14, {255, 0, 0}), test::solidBitmap(2, 14, {0, 0, 255}),
                test::solidBitmap(4, 14, {128, 128, 128}), test::solidBitmap(9, 14, {0, 255, 0}),
                test::solidBitmap(9, 14, {255, 255, 255})};
        }
    }
    // at() throws when button i was never shown, so a missing draw fails the test rather than
    // reading an empty bitmap.
    Rgb shown(int i) { return pixel(host.buttonShown.at(i), 0, 0); }
};

// Moving straight from button 9 to 11 must un-hover 9. Hovering -1, meaning no button, clears the
// status text exactly once and still keeps 11 as the last hovered button.
TEST_F(SkinFixture, ButtonLooksFollowHoverPressReleaseAndLatch) {
    hoverButton(skin, 9);
    EXPECT_EQ(shown(9), kHover);
    pressButton(skin, 9);
    EXPECT_EQ(shown(9), kPressed);
    releaseButton(skin, 9);
    EXPECT_EQ(shown(9), kNormal);  // not hover until the pointer moves again
    hoverButton(skin, 9);
    hoverButton(skin, 11);  // straight onto another button
    EXPECT_EQ(shown(9), kNormal);
    EXPECT_EQ(shown(11), kHover);
    hoverButton(skin, -1);
    EXPECT_EQ(shown(11), kNormal);
    EXPECT_EQ(host.statusClears, 1);
    EXPECT_EQ(skin.lastHoveredButton, 11);

    // A latched button keeps its pressed look through hover, press and release, so the latch wins
    // over the hover look.
    setLatch(skin, 15, true);
    hoverButton(skin, 15);
    EXPECT_EQ(shown(15), kPressed);
    pressButton(skin, 15);
    releaseButton(skin, 15);
    EXPECT_EQ(shown(15), kPressed);
}

// Buttons 21, 30 and 37 are latched by initButtonTable alone. Selecting 56 moves the latch of the
// playlist-sort group from 30 to 56 and redraws both.
TEST_F(SkinFixture, StartLatchesAndRadioGroups) {
    for (int i : {21, 30, 37}) {
        EXPECT_TRUE(isLatched(skin, i)) << i;
    }
    selectInGroup(skin, skin.playlistSort, 56);
    EXPECT_FALSE(isLatched(skin, 30));
    EXPECT_TRUE(isLatched(skin, 56));
    EXPECT_EQ(shown(30), kNormal);
    EXPECT_EQ(shown(56), kPressed);
    selectInGroup(skin, skin.viewButtons, 19);
    selectInGroup(skin, skin.viewButtons, 36);
    // clearGroup unlatches every member of the view group, including 20 and 69, which were never
    // selected here.
    clearGroup(skin, skin.viewButtons);
    for (int i : {19, 20, 36, 69}) {
        EXPECT_FALSE(isLatched(skin, i)) << i;
    }
}

// Hovering button 44 changes its state even while its window is hidden, but nothing reaches the
// host until the window is marked shown and the button is painted again. The calls with -1 and 74
// only check that painting those indices returns.
TEST_F(SkinFixture, SecondaryWindowButtonsAreDrawnOnlyOnceShown) {
    hoverButton(skin, 44);  // the controls window's close button
    EXPECT_TRUE(skin.buttons[44].hovered);
    EXPECT_EQ(host.buttonShown.count(44), 0u);
    skin.windowShown[static_cast<std::size_t>(SkinWindow::Controls)] = true;
    paintButton(skin, 44);
    EXPECT_EQ(shown(44), kHover);
    paintButton(skin, -1);
    paintButton(skin, 74);
}

// loadButtonImages returns an empty optional on success. It cuts each strip into four equal looks
// with integer division, so the 103-row strip 5 still gives looks 25 rows tall, the same as 100.
TEST_F(SkinFixture, ButtonStripsAreCutFromTheSkinFolderAndMissingOnesNamed) {
    test::TempFolder dir;
    skin.folder = dir.path();
    for (int i = 0; i < kButtonCount; ++i) {
        Bitmap strip(6, i == 5 ? 103 : 100);
        ASSERT_EQ(savePng(strip, buttonStripPath(dir.path(), i)), "");
    }
    // Unlatched on purpose, so the test can see loading latch button 17 again.
    skin.buttons[17].latched = false;
    EXPECT_FALSE(loadButtonImages(skin));
    EXPECT_EQ(skin.buttons[5].pressedImage.height(), 25);
    EXPECT_EQ(skin.buttons[5].normal.width(), 6);
    EXPECT_TRUE(skin.buttons[17].latched);
    // With one strip removed, the load returns an error whose text names bset40.png, the file that
    // buttonStripPath gives for index 40.
    std::remove(buttonStripPath(dir.path(), 40).c_str());
    auto error = loadButtonImages(skin);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("bset40.png"), std::string::npos) << *error;
}

// Pointer x 228 on slider 0 gives 499 on the 0 to 1000 scale. The value is copied to twin 16,
// which also enters dragging.
TEST_F(SkinFixture, SliderValuesComeFromThePointerAndReachTheTwin) {
    sliderDown(skin, 0, 228, 5);
    EXPECT_EQ(skin.sliders[0].value, 499);
    EXPECT_EQ(skin.sliders[16].value, 499);
    EXPECT_TRUE(skin.sliders[16].dragging);
    // Positions past either end clamp the value to 0 and 1000, and release ends dragging on both
    // twins.
    sliderMove(skin, 0, -5, 5);
    EXPECT_EQ(skin.sliders[16].value, 0);
    sliderMove(skin, 0, 600, 5);
    EXPECT_EQ(skin.sliders[0].value, 1000);
    sliderUp(skin, 0, 600, 5);
    EXPECT_FALSE(skin.sliders[0].dragging);
    EXPECT_FALSE(skin.sliders[16].dragging);

    sliderDown(skin, 5, 3, 0);  // a band: the top gives 0
    EXPECT_EQ(skin.sliders[5].value, 0);
    sliderDown(skin, 5, 3, kBandSize.height);
    EXPECT_EQ(skin.sliders[5].value, 1000);
    // -1 from sliderTwin means the band has no twin.
    EXPECT_EQ(sliderTwin(5), -1);
}

TEST_F(SkinFixture, HoveringAVolumeBarLightsBothThumbs) {
    // At value 0 the volume thumbs sit just past the 2-pixel left end, so column 2 lies under the
    // thumb and shows the white hover piece.
    skin.sliders[1].value = skin.sliders[17].value = 0;
    sliderMove(skin, 1, 3, 3);
    EXPECT_EQ(pixel(host.sliderShown.at(1), 0 + 2, 3), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixel(host.sliderShown.at(17), 2, 3), (Rgb{255, 255, 255}));
    sliderMove(skin, 0, 3, 3);  // onto the seek bar: both volume thumbs go back
    EXPECT_FALSE(skin.sliders[1].hovered);
    EXPECT_FALSE(skin.sliders[17].hovered);
    EXPECT_EQ(pixel(host.sliderShown.at(17), 2, 3), (Rgb{0, 255, 0}));
    // -1 means the pointer left every slider, which un-hovers the seek bar too.
    sliderMove(skin, -1, 0, 0);
    EXPECT_FALSE(skin.sliders[0].hovered);
}

// At value 0 only the grey track lies between the end caps, which take column 0 and the last
// column.
TEST_F(SkinFixture, FillBarDrawsPlayedPartAndBookmarks) {
    setSliderValue(skin, 0, 0);
    const Bitmap& empty = host.sliderShown.at(0);
    EXPECT_EQ(empty.width(), kSeekBarSize.width);
    EXPECT_EQ(pixel(empty, 2, 5), (Rgb{128, 128, 128}));  // nothing played
    EXPECT_EQ(pixel(empty, 0, 5), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(empty, kSeekBarSize.width - 1, 5), (Rgb{0, 0, 255}));

    // One bookmark at 500 of 1000. It is drawn as the black columns 227 and 228, with green played
    // part on both sides.
    host.marks = {500};
    setSliderValue(skin, 0, 1000);
    const Bitmap& full = host.sliderShown.at(0);
    EXPECT_EQ(pixel(full, 100, 5), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixel(full, 226, 5), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixel(full, 227, 5), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(full, 228, 5), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(full, 229, 5), (Rgb{0, 255, 0}));
    // setSliderValue also passes the value on to twin 16.
    EXPECT_EQ(skin.sliders[16].value, 1000);
}

// Button sizes come from kButtonSizes by id, and the spacers, seek bar, volume bar and panel bar
// get their own sizes. layoutMainWindow returns boxes by name for a 480 x 400 window.
TEST(MainLayout, TransportIsCentredAndTheSeekBarSpansTheWindow) {
    std::map<std::string, PixelSize> sizes;
    const std::pair<const char*, int> buttons[] = {
        {"Image1", 9},   {"Image2", 11},  {"Image3", 12}, {"Image4", 13},  {"Image5", 14},
        {"Image6", 8},   {"Image7", 7},   {"Image8", 6},  {"Image9", 5},   {"Image11", 68},
        {"Image12", 4},  {"Image14", 3},  {"Image16", 1}, {"Image17", 15}, {"Image21", 19},
        {"Image22", 20}, {"Image59", 16}, {"Image19", 0}, {"Image18", 1},  {"Image", 2}};
    for (auto [name, id] : buttons) {
        sizes[name] = kButtonSizes[static_cast<std::size_t>(id)];
    }
    sizes["Image10"] = sizes["Image13"] = kSpacerSize;
    sizes["Image15"] = kSeekBarSize;
    sizes["Image16"] = kVolumeBarSize;
    sizes["PLButtons"] = {100, kPanelBarHeight};
    auto boxes = layoutMainWindow(480, 400, sizes, 0);
    // Image13 and Image10 are the outer spacers of the transport row, so their midpoint is the
    // row's centre: 240 for a 480-wide window.
    const int first = boxes.at("Image13").left, last = boxes.at("Image10").right();
    EXPECT_EQ((first + last) / 2, 240);
    EXPECT_EQ(boxes.at("Image12").left, boxes.at("Image13").right());
    EXPECT_EQ(boxes.at("Image1").top, 400 - 58);
    EXPECT_EQ(boxes.at("Image2").top, 400 - 51);
    EXPECT_EQ(boxes.at("Image31").left, boxes.at("Image1").left);
    const Box seek = boxes.at("Image15");
    // The seek bar keeps 8 pixels free at each side, spanning columns 8 to 471 of 0 to 479.
    EXPECT_EQ(seek.left, 8);
    EXPECT_EQ(seek.right() - 1, 471);
    EXPECT_EQ(seek.top, 400 - 51 - 36);
    EXPECT_EQ(boxes.at("Image16").left, 464 - 81 + 8);
    EXPECT_EQ(boxes.at("lblProgress").left, 464 - 89);
    sizes["lblProgress"] = {140, 14};  // a wide time text ends with the bar
    EXPECT_EQ(layoutMainWindow(480, 400, sizes, 0).at("lblProgress").right(), seek.right());
    EXPECT_EQ(boxes.at("Image").right(), 480 - 101 + 4 * 25);
    // The playlist sits between the bar under the logo and the view buttons.
    const Box bar = boxes.at("PLButtons"), list = boxes.at("edtPlaylist");
    EXPECT_EQ(bar.top, kButtonSizes[3].height + 10);
    EXPECT_EQ(list.top, bar.top + kPanelBarHeight);
    EXPECT_EQ(list.top + list.height + 10, boxes.at("Image21").top);
    // VHouse gets no box at all.
    EXPECT_EQ(boxes.count("VHouse"), 0u);
}

// Each of the nine pieces is a distinct solid colour, so the pixel at each spot names the piece
// drawn there. The spots are: top edge e3, upper band bg1, middle band bg3, lower band bg2, bottom
// edge e5, left edge e4, right edge e6, and the corners e1 and e2. The same spots are checked at
// two window sizes.
TEST(MainBackground, BandsEdgesAndCornersLandWhereTheyBelong) {
    test::TempFolder dir;
    SkinState skin;
    skin.folder = dir.path();
    const std::pair<const char*, Bitmap> pieces[] = {
        {"bg1.png", test::solidBitmap(8, 8, {200, 0, 0})},
        {"bg2.png", test::solidBitmap(8, 8, {0, 200, 0})},
        {"bg3.png", test::solidBitmap(8, 8, {0, 0, 200})},
        {"e3.png", test::solidBitmap(8, 1, {1, 1, 1})},
        {"e4.png", test::solidBitmap(2, 8, {2, 2, 2})},
        {"e5.png", test::solidBitmap(8, 2, {3, 3, 3})},
        {"e6.png", test::solidBitmap(3, 8, {4, 4, 4})},
        {"e1.png", test::solidBitmap(5, 5, {5, 5, 5})},
        {"e2.png", test::solidBitmap(6, 6, {6, 6, 6})}};
    for (const auto& [name, bitmap] : pieces) {
        ASSERT_EQ(savePng(bitmap, dir.path() + name), "");
    }
    for (auto [w, h] : {std::pair{480, 400}, std::pair{1920, 1080}}) {
        // Returns an empty optional on success and leaves skin.canvas at exactly the window size.
        ASSERT_FALSE(composeMainBackground(skin, w, h));
        EXPECT_EQ(skin.canvas.width(), w);
        EXPECT_EQ(skin.canvas.height(), h);
        EXPECT_EQ(pixel(skin.canvas, w / 2, 0), (Rgb{1, 1, 1}));
        EXPECT_EQ(pixel(skin.canvas, w / 2, 20), (Rgb{200, 0, 0}));
        EXPECT_EQ(pixel(skin.canvas, w / 2, h / 2), (Rgb{0, 0, 200}));
        EXPECT_EQ(pixel(skin.canvas, w / 2, h - 20), (Rgb{0, 200, 0}));
        EXPECT_EQ(pixel(skin.canvas, w / 2, h - 1), (Rgb{3, 3, 3}));
        EXPECT_EQ(pixel(skin.canvas, 1, h / 2), (Rgb{2, 2, 2}));
        EXPECT_EQ(pixel(skin.canvas, w - 3, h / 2), (Rgb{4, 4, 4}));
        EXPECT_EQ(pixel(skin.canvas, 4, h - 5), (Rgb{5, 5, 5}));
        EXPECT_EQ(pixel(skin.canvas, w - 6, h - 6), (Rgb{6, 6, 6}));
    }
    std::remove((dir.path() + "e5.png").c_str());
    // skin.pieces is cleared before composing again so that the removed e5.png is noticed; the
    // error names that file.
    skin.pieces.clear();
    auto error = composeMainBackground(skin, 480, 160);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("e5.png"), std::string::npos) << *error;
}

}  // namespace
}  // namespace brisk
