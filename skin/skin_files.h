#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "skin/bitmap.h"
#include "skin/skin_metrics.h"
#include "types/records.h"

namespace brisk {

// The colour keys of a skin's data.INI, in reading order.
inline constexpr std::array<std::string_view, 28> kSkinColourKeys{
    "pltext",  "adjtext", "minfotitle", "minfotext", "ttext",   "fntext",  "ptext",
    "stext",   "ctext",   "pletext",    "plotext",   "plstext", "plefill", "plofill",
    "plsfill", "mifill",  "mitext",     "p1text",    "p2text",  "p3text",  "p4text",
    "p5text",  "mlbg",    "mlfill",     "mltext",    "mltext2", "mltext3", "mlfill2"};

// The colours of the current skin, by key index.
struct SkinColours {
    std::array<Rgb, kSkinColourKeys.size()> values{};
    Rgb get(std::string_view key) const;
};

struct SkinColoursRead {
    SkinColours colours;  // keys read before an error keep their values
    std::optional<std::string> error;
};

// Reads every key of section "skin". A missing file or key, or a value that is not six
// hexadecimal digits, stops the reading with an error naming the key and the file.
SkinColoursRead readSkinColours(const std::string& iniPath);

// Folder of a skin, with a trailing '/': the one under the data folder's bin/skin/ when it is
// there, else the one the program ships.
std::string skinFolder(const BTSystem& system, const std::string& skinName);

struct SkinImage {
    Bitmap bitmap;
    std::string error;
    bool ok() const { return error.empty(); }
};

// A skin may draw a piece this many times the size the windows give its control.
inline constexpr int kSkinPieceScale = 4;
// Backgrounds and pictures are stretched to windows or shown as they are: a few screens at most.
inline constexpr int kMaxSkinBackgroundSide = 4096;
// All pictures of one skin together: two backgrounds of the largest size.
inline constexpr long long kMaxSkinPixels = 2LL * kMaxSkinBackgroundSide * kMaxSkinBackgroundSide;

// The largest picture a skin file's role can use, by file name: a button strip is four frames
// of its button's size, a slider piece as large as its slider, a list piece as its row piece,
// a panel bar piece as high as the bar (each up to kSkinPieceScale times); anything else is a
// background.
PixelSize skinPictureLimit(std::string_view fileName);

// The pixels of one skin's decoded pictures, by path; a file loaded again is counted once.
struct SkinBudget {
    long long limit = kMaxSkinPixels;
    std::map<std::string, long long> pixels;
    long long total() const;
};

// A skin picture: PNG only; transparent pixels are laid over black. A picture larger than its
// role can use, or one that would take the skin's pictures past their budget, is refused from
// its header, before it is decoded, with an error naming the file.
SkinImage loadSkinImage(const std::string& path);
SkinImage loadSkinImage(const std::string& path, SkinBudget& budget);

// Why a picture of this size at path would take the budget past its limit, or "" when it fits.
std::string skinBudgetRefusal(const SkinBudget& budget, const std::string& path, int width,
                              int height);

}  // namespace brisk
