#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "skin/bitmap.h"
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

// Folder of a skin under the program folder, with a trailing '/'.
std::string skinFolder(const std::string& programFolder, const std::string& skinName);

struct SkinImage {
    Bitmap bitmap;
    std::string error;
    bool ok() const { return error.empty(); }
};

// A skin picture: PNG only; transparent pixels are laid over black.
SkinImage loadSkinImage(const std::string& path);

}  // namespace brisk
