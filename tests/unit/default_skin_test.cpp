/*
 * Runs the skin generator as a child process and checks what it writes. The checks cover every
 * expected picture at its required size, three distinct looks in each button strip, readable text
 * colours, byte-identical output on a repeat run, and a failing exit code for a folder it cannot
 * create. expectedPieces builds the file names and sizes from the layout constants, and
 * loadSkinImage and cutButtonStrip read the pictures back. contrast scores the colour pairs read
 * from data.INI.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <string>
#include <vector>

#include "skin/button_strip.h"
#include "skin/skin_files.h"
#include "skin/skin_metrics.h"
#include "tests/support/test_support.h"

// Passed to posix_spawn so the generator inherits the test's environment.
extern char** environ;

namespace brisk {
namespace {

// Runs the skin generator to its end; returns its exit code, or -1 if it did not exit.
int runGenerator(const std::string& folder, const std::string& variant) {
    // The macro BRISK_SKIN_TOOL gives the generator's path, which is also used as argv[0].
    std::string tool = BRISK_SKIN_TOOL;
    // posix_spawn takes a non-const argument array, hence the const_cast; the list ends in nullptr
    // as exec argument lists must.
    char* argv[] = {tool.data(), const_cast<char*>(folder.c_str()),
                    const_cast<char*>(variant.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    int status = 0;
    // A failed wait, or a child ended by a signal, gives -1 instead of an exit code.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A skin picture and the size it must have; 0 leaves a side free.
struct Piece {
    std::string name;
    int width = 0;
    int height = 0;
};

// Lists every file the generator must write; a width or height of 0 means that side is not
// checked.
std::vector<Piece> expectedPieces() {
    std::vector<Piece> out;
    for (std::size_t i = 0; i < kButtonSizes.size(); ++i) {
        // A strip's height is four button heights, with the width of one button.
        out.push_back({"bset" + std::to_string(i) + ".png", kButtonSizes[i].width,
                       kButtonSizes[i].height * 4});
    }
    // Horizontal sliders: every piece as high as the control. Vertical: as wide.
    const struct {
        int number;
        PixelSize control;
        bool vertical;
    } sliders[] = {{0, kSeekBarSize, false},   {16, kFullSeekBarSize, false},
                   {1, kVolumeBarSize, false}, {17, kVolumeBarSize, false},
                   {3, kColourBarSize, false}, {2, kBandSize, true}};
    for (const auto& s : sliders) {
        for (char piece : std::string("abcde")) {
            const std::string name = "timg" + std::to_string(s.number) + piece + ".png";
            // The seek bars' spare knob has no fixed size.
            const bool free = piece == 'e' && (s.number == 0 || s.number == 16);
            // For example, timg0a must be kSeekBarSize.height high, while timg0e has both sides
            // free.
            out.push_back({name, s.vertical && !free ? s.control.width : 0,
                           !s.vertical && !free ? s.control.height : 0});
        }
    }
    // Each of the e, o and s suffixes gets playlist icons 1 to 4 and rating pictures 0 to 5.
    for (const char* kind : {"e", "o", "s"}) {
        for (int i = 1; i <= 4; ++i) {
            out.push_back({"plb" + std::to_string(i) + kind + ".png", kPlaylistIconSize.width,
                           kPlaylistIconSize.height});
        }
        for (int i = 0; i <= 5; ++i) {
            out.push_back({"pr" + std::to_string(i) + kind + ".png", kPlaylistRatingSize.width,
                           kPlaylistRatingSize.height});
        }
    }
    for (const char* look : {"u", "d"}) {
        for (int i = 0; i <= 5; ++i) {
            out.push_back({"mr" + std::to_string(i) + look + ".png", kLibraryRatingSize.width,
                           kLibraryRatingSize.height});
        }
        for (int i = 1; i <= 3; ++i) {
            out.push_back({"mlb" + std::to_string(i) + look + ".png", kLibraryIconSize.width,
                           kLibraryIconSize.height});
        }
    }
    // The lr, bg, e, cbg and ierr pictures have no fixed size, so only their presence and loading
    // are checked.
    for (int i = 0; i <= 5; ++i) {
        out.push_back({"lr" + std::to_string(i) + ".png"});
    }
    for (int i = 1; i <= 14; ++i) {
        out.push_back({"bg" + std::to_string(i) + ".png"});
    }
    for (int i = 1; i <= 12; ++i) {
        // Of the twelve extra pictures, only xtr10 has a fixed size.
        if (i == 10) {
            out.push_back(
                {"xtr10.png", kLibraryHeaderMarkSize.width, kLibraryHeaderMarkSize.height});
        } else {
            out.push_back({"xtr" + std::to_string(i) + ".png"});
        }
    }
    for (int i = 1; i <= 6; ++i) {
        out.push_back({"e" + std::to_string(i) + ".png"});
    }
    for (const char* name : {"cbg1.png", "cbg2.png", "ierr.png"}) {
        out.push_back({name});
    }
    out.push_back({"loading.png", kLibraryLoadingSize.width, kLibraryLoadingSize.height});
    return out;
}

// Contrast ratio of two colours, 1 (same) to 21 (black on white).
double contrast(Rgb a, Rgb b) {
    auto luminance = [](Rgb c) {
        auto lin = [](uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The brighter colour goes on top, so the order of a and b does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(DefaultSkin, BothVariantsHoldEveryPieceWithDistinctButtonLooks) {
    const std::vector<Piece> pieces = expectedPieces();
    for (const char* variant : {"default", "light"}) {
        test::TempFolder dir;
        const std::string folder = dir.path() + "skins/" + variant + "/";
        // ASSERT ends the test on a failed run, since there would be no pieces to check.
        ASSERT_EQ(runGenerator(folder, variant), 0) << variant;
        for (const Piece& piece : pieces) {
            SkinImage img = loadSkinImage(folder + piece.name);
            // A missing or unreadable piece ends the test with the loader's error text.
            ASSERT_TRUE(img.ok()) << variant << ": " << img.error;
            if (piece.width > 0) {
                EXPECT_EQ(img.bitmap.width(), piece.width) << variant << " " << piece.name;
            }
            if (piece.height > 0) {
                EXPECT_EQ(img.bitmap.height(), piece.height) << variant << " " << piece.name;
            }
        }
        for (std::size_t i = 0; i < kButtonSizes.size(); ++i) {
            const std::string name = "bset" + std::to_string(i) + ".png";
            // All three frames must differ from each other, pair by pair.
            ButtonFrames f = cutButtonStrip(loadSkinImage(folder + name).bitmap);
            EXPECT_FALSE(f.normal == f.hover) << variant << " " << name;
            EXPECT_FALSE(f.normal == f.pressed) << variant << " " << name;
            EXPECT_FALSE(f.hover == f.pressed) << variant << " " << name;
        }

        SkinColoursRead read = readSkinColours(folder + "data.INI");
        ASSERT_FALSE(read.error) << variant << ": " << *read.error;
        const SkinColours& c = read.colours;
        // Each pair is a text colour and the fill or background it is drawn on.
        const char* pairs[][2] = {
            {"pletext", "plefill"}, {"plotext", "plofill"},   {"plstext", "plsfill"},
            {"mitext", "mifill"},   {"minfotitle", "mifill"}, {"mltext", "mlfill"},
            {"mltext2", "mlfill"},  {"mltext3", "mlfill"},    {"mltext", "mlfill2"},
            {"mltext", "mlbg"},     {"mltext3", "mlfill2"},   {"mltext2", "mlbg"}};
        for (const auto& [text, fill] : pairs) {
            // 4.5 is the WCAG AA minimum for normal text.
            EXPECT_GE(contrast(c.get(text), c.get(fill)), 4.5) << variant << " " << text;
        }
    }
}

TEST(DefaultSkin, GeneratorIsRepeatableAndReportsAFolderItCannotWrite) {
    test::TempFolder dir;
    // Two runs into separate folders must give identical bytes for every piece and for data.INI.
    ASSERT_EQ(runGenerator(dir.path() + "one", "default"), 0);
    ASSERT_EQ(runGenerator(dir.path() + "two", "default"), 0);
    std::vector<Piece> files = expectedPieces();
    files.push_back({"data.INI"});
    for (const Piece& piece : files) {
        EXPECT_EQ(test::readText(dir.path() + "one/" + piece.name),
                  test::readText(dir.path() + "two/" + piece.name))
            << piece.name;
    }
    // The plain file named "file" makes "file/skin" impossible to create, so the generator must
    // exit nonzero.
    test::writeText(dir.path() + "file", "x");
    EXPECT_NE(runGenerator(dir.path() + "file/skin", "default"), 0);
}

}  // namespace
}  // namespace brisk
