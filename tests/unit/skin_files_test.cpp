#include <gtest/gtest.h>

#include "app/settings_file.h"
#include "skin/image_files.h"
#include "skin/skin_files.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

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
    b.row(1)[3] = 200;
    ASSERT_EQ(savePng(b, dir.path() + "bset0.png"), "");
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

}  // namespace
}  // namespace brisk
