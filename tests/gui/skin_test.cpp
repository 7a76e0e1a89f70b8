/*
 * Checks skin loading through the shared player fixture. Each test prepares or damages files under
 * the temporary program folder's bin/skin tree, starts the player, and checks the window's
 * pictures, geometry and label colours, along with the messages collected in reported. The looping
 * tests reinstall the default skin before each case and call restartPlayer after it, so one case's
 * damaged files and started windows do not carry into the next. The skin helper only builds paths
 * inside the default skin folder, so the test that uses another skin writes its paths out by hand.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <filesystem>
#include <functional>

#include "platform/ini.h"
#include "prefs/tform2.h"
#include "skin/image_files.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;

class SkinTest : public test::PlayerTest {
public:
    // Appends the default skin's folder straight onto dir.path(), so that path must already end
    // with a separator, as every path built in these tests assumes.
    std::string skin(const std::string& file) const {
        return dir.path() + "bin/skin/default/" + file;
    }
};

TEST_F(SkinTest, DefaultSkinDressesTheMainWindow) {
    startPlayer();
    // The streamed reported.front() is only evaluated when the expectation fails, which is when
    // reported has an entry, so an empty list is never read.
    EXPECT_TRUE(reported.empty()) << reported.front();
    TForm1& m = *windows.form1;
    EXPECT_FALSE(m.Image58->pixmap().isNull());
    // The background must be loaded and also cover the whole window.
    EXPECT_EQ(m.Image58->pixmap().size(), m.size());
    EXPECT_FALSE(m.Image1->pixmap().isNull());
    EXPECT_FALSE(m.Image15->pixmap().isNull());
    EXPECT_FALSE(m.PLBG->pixmap().isNull());
    // Laid out for 480 x 160: the transport row centred, the seek bar across.
    EXPECT_EQ(m.Image15->geometry(), QRect(8, 160 - 87, 464, 14));
    // Image13 and Image10 are the row's two ends, and right is one past the last pixel. (left +
    // right) / 2 is therefore the row's centre, and it may differ from 240 by one to allow for
    // integer halving.
    const int left = m.findChild<QWidget*>("Image13")->x();
    const int right = m.findChild<QWidget*>("Image10")->geometry().right() + 1;
    EXPECT_LE(std::abs((left + right) / 2 - 240), 1);
    // The skin's label colours.
    IniDocument colours = IniDocument::parse(test::readText(skin("data.INI")));
    // Both sides are upper-cased so that hex case does not matter, and the ini value is stored
    // without the leading #, which is added here.
    EXPECT_EQ(m.lblProgress->palette().color(QPalette::WindowText).name(QColor::HexRgb).toUpper(),
              "#" + QString::fromStdString(colours.read("skin", "ptext")).toUpper());
    // A view makes the window 400 high and puts the list under the bar.
    test::clickOn(m.Image21);
    EXPECT_EQ(m.height(), 400);
    EXPECT_TRUE(ctx->skin.buttons[19].latched);
    EXPECT_EQ(m.edtPlaylist->geometry().top(), m.PLButtons->geometry().bottom() + 1);
    // The background follows the window's new size after the view change, not the 480 x 160 it
    // started with.
    EXPECT_EQ(m.Image58->pixmap().size(), m.size());
}

TEST_F(SkinTest, BrokenSkinsAreReportedNamingTheFileAndNothingBreaks) {
    // Each case names the damage, applies it to the freshly installed skin, and gives a substring
    // that the first report must contain.
    struct Case {
        const char* name;
        std::function<void(SkinTest&)> damage;
        const char* inMessage;
    };
    const Case cases[] = {
        {"missing strip", [](SkinTest& t) { fs::remove(t.skin("bset40.png")); }, "bset40.png"},
        {"truncated background",
         [](SkinTest& t) {
             // Cutting the file in half keeps its start but drops the rest of its data.
             std::string png = test::readText(t.skin("bg1.png"));
             test::writeText(t.skin("bg1.png"), png.substr(0, png.size() / 2));
         },
         "bg1.png"},
        {"not a picture",
         [](SkinTest& t) { test::writeText(t.skin("timg1d.png"), "GIF89a nonsense"); },
         "timg1d.png"},
        {"colour not six hex digits",
         [](SkinTest& t) {
             IniDocument ini = IniDocument::parse(test::readText(t.skin("data.INI")));
             // G is not a hex digit, so this value is still six characters long and fails on its
             // content alone.
             ini.write("skin", "stext", "12G456");
             test::writeText(t.skin("data.INI"), ini.serialize());
         },
         "stext"},
        {"missing bar piece", [](SkinTest& t) { fs::remove(t.skin("xtr9.png")); }, "xtr9.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reinstalling before each case undoes the damage the previous case did.
        test::installSkin(dir.path(), "default");
        c.damage(*this);
        // Cleared after the damage, so only the messages from this start are counted.
        reported.clear();
        startPlayer();
        ASSERT_FALSE(reported.empty());
        EXPECT_NE(reported.front().find(c.inMessage), std::string::npos) << reported.front();
        // The window still works: it resizes and lays out without the broken piece, and says
        // nothing twice for the same fault.
        windows.form1->resize(600, 400);
        // Resizing up and back forces layout with the broken piece absent, and processEvents
        // delivers the queued events before the reports are compared.
        windows.form1->resize(480, 160);
        QCoreApplication::processEvents();
        // Only neighbouring reports are compared, so the same message separated by a different one
        // would still pass.
        for (std::size_t i = 1; i < reported.size(); ++i) {
            EXPECT_NE(reported[i], reported[i - 1]);
        }
        restartPlayer();
    }
}

TEST_F(SkinTest, ShortStripGivesEmptyLooksAndHostileSkinNamesAreRefused) {
    // A 20 x 3 strip must give this button empty normal and pressed images, with no report at all.
    Bitmap shortStrip(20, 3);
    // savePng returns an empty string on success, so any other result is its error text.
    ASSERT_EQ(savePng(shortStrip, skin("bset9.png")), "");
    startPlayer();
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_TRUE(ctx->skin.buttons[9].normal.empty());
    EXPECT_TRUE(ctx->skin.buttons[9].pressedImage.empty());

    // A name that climbs out of the skin folder is not followed.
    restartPlayer();
    IniDocument ini = IniDocument::parse(test::readText(dir.path() + "bin/save/pref.INI"));
    // The name steps out of bin/skin. The expectation is exactly one report, and it must quote the
    // raw value.
    ini.write("general", "skin", "../../save");
    test::writeText(dir.path() + "bin/save/pref.INI", ini.serialize());
    startPlayer();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("../../save"), std::string::npos) << reported[0];
}

TEST_F(SkinTest, PicturesTooLargeForTheSkinAreRefusedAndTheWindowStaysUsable) {
    // Each case lists the pictures to overwrite with their sizes, the one file expected to be
    // refused, and a word from the refusal's reason.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, PixelSize>> pictures;
        const char* refused;
        const char* inMessage;
    };
    const Case cases[] = {
        // Taken, it would cost about half a gigabyte and push the close button off the window.
        {"button strip of 8192 x 8192", {{"bset0.png", {8192, 8192}}}, "bset0.png", "place"},
        // The first two backgrounds fit the skin's budget with all the other pieces; the third
        // would pass it.
        {"backgrounds past the skin's total",
         {{"bg1.png", {4096, 4096}}, {"bg2.png", {4096, 3800}}, {"bg3.png", {4096, 4096}}},
         "bg3.png",
         "together"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::installSkin(dir.path(), "default");
        // Each picture is written as one solid colour at the given size, over the installed file
        // of that name.
        for (const auto& [file, size] : c.pictures) {
            ASSERT_TRUE(test::writeSolidPng(skin(file), size.width, size.height, {90, 20, 20}));
        }
        reported.clear();
        startPlayer();
        // There must be exactly one report, naming the refused file's full skin path and the
        // reason word.
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_NE(reported[0].find(skin(c.refused)), std::string::npos) << reported[0];
        EXPECT_NE(reported[0].find(c.inMessage), std::string::npos) << reported[0];
        TForm1& m = *windows.form1;
        // Image is the close button, and it must stay inside the window's rectangle.
        EXPECT_TRUE(m.rect().contains(m.Image->geometry())) << "the close button left the window";
        // Only the strip case maps to a known slot, index 0 for bset0.png.
        if (std::string(c.refused) == "bset0.png") {
            EXPECT_TRUE(ctx->skin.buttons[0].normal.empty());
        }
        // Whatever was refused, the pixels the skin kept must stay within kMaxSkinPixels.
        EXPECT_LE(ctx->skin.budget.total(), kMaxSkinPixels);
        restartPlayer();
    }
}

TEST_F(SkinTest, ApplyingAnotherSkinReloadsButtonsBackgroundAndColours) {
    // The light skin is copied from the build tree's examples into the fixture, beside the
    // installed default.
    fs::create_directories(dir.path() + "bin/skin/light");
    fs::copy(BRISK_BUILD_DIR "/examples/skins/light", dir.path() + "bin/skin/light",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // sk.txt holds one skin name per CRLF line, and the Skins list is expected to show two rows.
    test::writeText(dir.path() + "bin/save/sk.txt", "light\r\n");
    startPlayer();
    TForm1& m = *windows.form1;
    const QImage before = m.Image58->pixmap().toImage();
    const QColor labelBefore = m.lblProgress->palette().color(QPalette::WindowText);
    TForm2& p = *windows.form2;
    ASSERT_EQ(p.Skins->count(), 2);
    // Selecting row 1 and clicking Button7 applies that skin, and the picture and colour captured
    // before are compared with what follows.
    p.Skins->setCurrentRow(1);
    p.Button7->click();
    EXPECT_EQ(ctx->settings.skin, "light");
    EXPECT_TRUE(reported.empty()) << reported.front();
    // QImage comparison is by pixel content, so the background must really change, not just be
    // reloaded.
    EXPECT_NE(m.Image58->pixmap().toImage(), before);
    EXPECT_NE(m.lblProgress->palette().color(QPalette::WindowText), labelBefore);
    EXPECT_TRUE(ctx->skin.buttons[17].latched);
}

}  // namespace
}  // namespace brisk
