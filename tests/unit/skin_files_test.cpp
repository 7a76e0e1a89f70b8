/*
 * Checks reading the colour section of a skin's data.INI and loading the skin's PNG pictures.
 * Colours are written for every key in kSkinColourKeys, with red set to the key's position, so a
 * read colour shows which key it came from. A bad value, a missing key, an empty file or no file
 * must each give an error, and the first three must name both the key and the file. The picture
 * tests cover the accepted format, per-role size limits scaled by kSkinPieceScale, and a
 * SkinBudget that caps the pixels of all pictures loaded together.
 */
#include <gtest/gtest.h>

#include "platform/profile_text.h"
#include "skin/image_files.h"
#include "skin/skin_files.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

// Builds a [skin] section with CRLF line ends, in which the n-th key gets red n, green 0x80 and
// blue 0xFF, as formatted by colourText.
std::string completeIni() {
    std::string text = "[skin]\r\n";
    int n = 0;
    for (std::string_view key : kSkinColourKeys) {
        text += std::string(key) + "=" + colourText({static_cast<uint8_t>(n), 0x80, 0xFF}) + "\r\n";
        ++n;
    }
    return text;
}

TEST(SkinColours, ReadsEveryKeyInOrder) {
    test::TempFolder dir;
    test::writeText(dir.path() + "data.INI", completeIni());
    SkinColoursRead r = readSkinColours(dir.path() + "data.INI");
    ASSERT_FALSE(r.error) << *r.error;
    // pltext, fntext and mlfill2 are keys 0, 5 and 27 in kSkinColourKeys order.
    EXPECT_EQ(r.colours.get("pltext"), (Rgb{0, 0x80, 0xFF}));
    EXPECT_EQ(r.colours.get("fntext"), (Rgb{5, 0x80, 0xFF}));
    EXPECT_EQ(r.colours.get("mlfill2"), (Rgb{27, 0x80, 0xFF}));
}

TEST(SkinColours, BadOrMissingValuesStopWithAnErrorNamingKeyAndFile) {
    struct Case {
        const char* name;
        std::string text;
        const char* key;
    };
    std::string bad = completeIni();
    bad.replace(bad.find("ptext=") + 6, 6, "12345G");
    std::string missing = completeIni();
    // The 14 characters erased are 6 for "stext=", 6 for the colour and 2 for the CRLF, which
    // removes the whole line.
    missing.erase(missing.find("stext="), 14);
    const Case cases[] = {
        {"not hex", bad, "\"ptext\""},
        {"missing key", missing, "\"stext\""},
        {"empty file", "", "\"pltext\""},
    };
    for (const Case& c : cases) {
        test::TempFolder dir;
        test::writeText(dir.path() + "data.INI", c.text);
        SkinColoursRead r = readSkinColours(dir.path() + "data.INI");
        ASSERT_TRUE(r.error) << c.name;
        EXPECT_NE(r.error->find(c.key), std::string::npos) << c.name << ": " << *r.error;
        EXPECT_NE(r.error->find("data.INI"), std::string::npos) << c.name;
    }
    SkinColoursRead none = readSkinColours("/nonexistent/data.INI");
    ASSERT_TRUE(none.error);
}

TEST(SkinImages, OnlyPngIsAcceptedAndErrorsNameTheFile) {
    test::TempFolder dir;
    Bitmap b(3, 2);
    // Sets the first byte of pixel 1 in row 1, so the round trip compares a bitmap that is not all
    // zero.
    b.row(1)[3] = 200;
    ASSERT_EQ(savePng(b, dir.path() + "bset0.png"), "");
    // A BMP file is refused even though its name contains .png.
    ASSERT_EQ(saveBmp(b, dir.path() + "bset1.png.bmp"), "");
    SkinImage ok = loadSkinImage(dir.path() + "bset0.png");
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.bitmap, b);
    SkinImage notPng = loadSkinImage(dir.path() + "bset1.png.bmp");
    EXPECT_FALSE(notPng.ok());
    SkinImage missing = loadSkinImage(dir.path() + "e3.png");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("e3.png"), std::string::npos);
}

// For bset2, a strip four times the close button's height loads, and so does that size scaled by
// kSkinPieceScale on both sides; one column past the scaled width is refused. bg3 may be up to
// kMaxSkinBackgroundSide wide, but no wider.
TEST(SkinImages, PicturesLargerThanTheirRoleCanUseAreRefusedByName) {
    const PixelSize close = kButtonSizes[2];
    struct Case {
        const char* file;
        int width;
        int height;
        bool taken;
    };
    const Case cases[] = {
        {"bset0.png", 8192, 8192, false},
        {"bset2.png", close.width, close.height * 4, true},
        {"bset2.png", close.width * kSkinPieceScale, close.height * 4 * kSkinPieceScale, true},
        {"bset2.png", close.width * kSkinPieceScale + 1, close.height * 4, false},
        {"timg0a.png", 8192, kSeekBarSize.height, false},
        {"pr3s.png", 1000, kPlaylistRatingSize.height, false},
        {"xtr4.png", 6, kPanelBarHeight * kSkinPieceScale + 1, false},
        {"bg3.png", kMaxSkinBackgroundSide, 2, true},
        {"bg3.png", kMaxSkinBackgroundSide + 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.width) + " x " +
                     std::to_string(c.height));
        test::TempFolder dir;
        const std::string path = dir.path() + c.file;
        ASSERT_TRUE(test::writeSolidPng(path, c.width, c.height, {40, 50, 60}));
        SkinImage image = loadSkinImage(path);
        EXPECT_EQ(image.ok(), c.taken) << image.error;
        if (c.taken) {
            EXPECT_EQ(image.bitmap.width(), c.width);
        } else {
            // A refused picture names its path and "too large" and leaves the bitmap empty.
            EXPECT_NE(image.error.find(path), std::string::npos) << image.error;
            EXPECT_NE(image.error.find("too large"), std::string::npos) << image.error;
            EXPECT_TRUE(image.bitmap.empty());
        }
    }
}

TEST(SkinImages, TheSkinsPicturesTogetherAreBounded) {
    test::TempFolder dir;
    for (const char* name : {"bg4.png", "bg5.png", "bg6.png", "bg7.png"}) {
        ASSERT_TRUE(test::writeSolidPng(dir.path() + name, 30, 30, {1, 2, 3}));
    }
    SkinBudget budget;
    // The limit is exactly three 30x30 pictures: 2700 pixels.
    budget.limit = 3 * 30 * 30;
    ASSERT_TRUE(loadSkinImage(dir.path() + "bg4.png", budget).ok());
    ASSERT_TRUE(loadSkinImage(dir.path() + "bg5.png", budget).ok());
    // A file loaded again is not counted twice.
    ASSERT_TRUE(loadSkinImage(dir.path() + "bg4.png", budget).ok());
    // bg4 and bg5 count 900 each, the repeated bg4 adds nothing, and bg6 brings the total to 2700,
    // which is the limit itself and still allowed.
    ASSERT_TRUE(loadSkinImage(dir.path() + "bg6.png", budget).ok());
    EXPECT_EQ(budget.total(), budget.limit);
    SkinImage over = loadSkinImage(dir.path() + "bg7.png", budget);
    ASSERT_FALSE(over.ok());
    EXPECT_NE(over.error.find(dir.path() + "bg7.png"), std::string::npos) << over.error;
    EXPECT_NE(over.error.find("together"), std::string::npos) << over.error;
    // The refused bg7 adds nothing to the total.
    EXPECT_EQ(budget.total(), budget.limit);
}

}  // namespace
}  // namespace brisk
