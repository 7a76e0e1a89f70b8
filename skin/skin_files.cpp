/*
 * Reads a skin's files. Colours come from data.INI. PNG pictures are loaded under two limits: each
 * picture must be no larger than its role allows, and all of one skin's pictures must fit a pixel
 * budget. Role limits are kept in a table by file name and built once from the control sizes of
 * skin_metrics.h. Both limits are checked through the size callback passed to loadPng, before the
 * picture is decoded. SkinBudget records the pixels of each loaded path, so a path loaded again
 * replaces its count instead of adding to it.
 */
#include "skin/skin_files.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/ini.h"
#include "platform/profile_text.h"
#include "skin/image_files.h"
#include "skin/skin_compose.h"

namespace brisk {

Rgb SkinColours::get(std::string_view key) const {
    // A linear search over the 28 keys; an unknown key gives a value-initialised Rgb.
    for (std::size_t i = 0; i < kSkinColourKeys.size(); ++i) {
        if (kSkinColourKeys[i] == key) {
            return values[i];
        }
    }
    return {};
}

SkinColoursRead readSkinColours(const std::string& iniPath) {
    SkinColoursRead out;
    ReadResult file = readWholeFile(iniPath);
    // A missing file reads as missing keys, which fail the first conversion.
    IniDocument ini = file.error ? IniDocument() : IniDocument::parse(file.data);
    for (std::size_t i = 0; i < kSkinColourKeys.size(); ++i) {
        std::string raw = ini.read("skin", kSkinColourKeys[i]);
        auto colour = parseColourText(raw);
        // Reading stops at the first key that does not convert. The message quotes the raw text,
        // which is empty when the key is absent.
        if (!colour) {
            out.error = "'" + raw + "' is not a valid colour (key \"" +
                        std::string(kSkinColourKeys[i]) + "\" in \"" + iniPath + "\")";
            return out;
        }
        out.colours.values[i] = *colour;
    }
    return out;
}

std::string skinFolder(const BTSystem& system, const std::string& skinName) {
    const std::string relative = "bin/skin/" + skinName + "/";
    // The data folder wins only when it is set and the skin's folder exists under it.
    if (!system.dataFolder.empty() && isDirectory(system.dataFolder + relative)) {
        return system.dataFolder + relative;
    }
    return system.programFolder + relative;
}

namespace {

PixelSize scaled(PixelSize size, int frames = 1) {
    // frames stacks copies vertically, e.g. button 9 at {50, 50} with 4 frames allows 200 x 800.
    return {size.width * kSkinPieceScale, size.height * frames * kSkinPieceScale};
}

// Every skin file whose picture fills a control of a known size, with the largest picture
// that role can use; the rest are backgrounds.
std::map<std::string, PixelSize, std::less<>> makePieceLimits() {
    std::map<std::string, PixelSize, std::less<>> limits;
    // Strip bset<i>.png belongs to button i: four frames of its size.
    for (std::size_t i = 0; i < kButtonSizes.size(); ++i) {
        limits["bset" + std::to_string(i) + ".png"] = scaled(kButtonSizes[i], 4);
    }
    const std::pair<int, PixelSize> sliders[] = {{0, kSeekBarSize},   {16, kFullSeekBarSize},
                                                 {1, kVolumeBarSize}, {17, kVolumeBarSize},
                                                 {2, kBandSize},      {3, kColourBarSize}};
    // Each slider number has five pieces, a to e. Sliders 1 and 17 share the volume size; for
    // example timg0a.png may be at most 1828 x 56.
    for (const auto& [number, control] : sliders) {
        for (char part = 'a'; part <= 'e'; ++part) {
            limits["timg" + std::to_string(number) + part + ".png"] = scaled(control);
        }
    }
    for (char kind : {'e', 'o', 's'}) {
        for (int i = 1; i <= 4; ++i) {
            limits["plb" + std::to_string(i) + kind + ".png"] = scaled(kPlaylistIconSize);
        }
        for (int i = 0; i <= 5; ++i) {
            limits["pr" + std::to_string(i) + kind + ".png"] = scaled(kPlaylistRatingSize);
        }
    }
    for (const PanelBarFiles& bar : kPanelBarFiles) {
        // Panel bar pieces are stretched along the window, so only their height is bound: 17 * 4 =
        // 68 rows, any width up to 4096.
        limits[bar.file] = {kMaxSkinBackgroundSide, kPanelBarHeight * kSkinPieceScale};
    }
    return limits;
}

std::string sizeText(long long width, long long height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Refuses a picture larger than its role can use.
std::string checkRole(const std::string& path, int width, int height) {
    // Only the file name is looked up, so the limit does not depend on the skin folder.
    const PixelSize limit = skinPictureLimit(std::filesystem::path(path).filename().string());
    if (width > limit.width || height > limit.height) {
        return "picture too large for its place in the skin (" + sizeText(width, height) +
               "; at most " + sizeText(limit.width, limit.height) + ")";
    }
    return "";
}

SkinImage load(const std::string& path, const ImageSizeCheck& check) {
    // The check gets the picture's size before decoding; a non-empty answer is the load's error.
    ImageLoad load = loadPng(path, check);
    return {std::move(load.bitmap), std::move(load.error)};
}

}  // namespace

PixelSize skinPictureLimit(std::string_view fileName) {
    // The static local is initialised once, and C++ makes that initialisation thread-safe, which
    // matters because worker threads also load pictures.
    static const std::map<std::string, PixelSize, std::less<>> pieces = makePieceLimits();
    auto it = pieces.find(fileName);
    return it != pieces.end() ? it->second
                              : PixelSize{kMaxSkinBackgroundSide, kMaxSkinBackgroundSide};
}

long long SkinBudget::total() const {
    long long sum = 0;
    for (const auto& [path, count] : pixels) {
        sum += count;
    }
    return sum;
}

// Checks only the role limit and records nothing, so it suits loads done away from a SkinBudget.
SkinImage loadSkinImage(const std::string& path) {
    return load(path, [&](int width, int height) { return checkRole(path, width, height); });
}

std::string skinBudgetRefusal(const SkinBudget& budget, const std::string& path, int width,
                              int height) {
    auto earlier = budget.pixels.find(path);
    // The path's own earlier count is left out, so a reload is judged as a replacement. Example
    // with a limit of 33554432: holding a.png at 10M and b.png at 20M, reloading b at 20M gives
    // 30M and fits, while a new c.png at 20M gives 50M and is refused.
    const long long others =
        budget.total() - (earlier != budget.pixels.end() ? earlier->second : 0);
    if (others + static_cast<long long>(width) * height > budget.limit) {
        return "picture too large (" + sizeText(width, height) +
               "): the skin's pictures together may hold at most " + std::to_string(budget.limit) +
               " pixels";
    }
    return "";
}

SkinImage loadSkinImage(const std::string& path, SkinBudget& budget) {
    SkinImage image = load(path, [&](int width, int height) {
        std::string refusal = checkRole(path, width, height);
        // The role limit is checked first, so a picture too large for its role is reported as
        // that, not as over budget.
        return refusal.empty() ? skinBudgetRefusal(budget, path, width, height) : refusal;
    });
    if (image.ok()) {
        // Only a picture that loaded is counted, and its entry replaces any earlier count for the
        // same path.
        budget.pixels[path] = static_cast<long long>(image.bitmap.width()) * image.bitmap.height();
    }
    return image;
}

}  // namespace brisk
