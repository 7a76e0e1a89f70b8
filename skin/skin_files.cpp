#include "skin/skin_files.h"

#include "app/settings_file.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "skin/image_files.h"

namespace brisk {

Rgb SkinColours::get(std::string_view key) const {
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
        if (!colour) {
            out.error = "'" + raw + "' is not a valid colour (key \"" +
                        std::string(kSkinColourKeys[i]) + "\" in \"" + iniPath + "\")";
            return out;
        }
        out.colours.values[i] = *colour;
    }
    return out;
}

std::string skinFolder(const std::string& programFolder, const std::string& skinName) {
    return programFolder + "bin/skin/" + skinName + "/";
}

SkinImage loadSkinImage(const std::string& path) {
    ImageLoad load = loadPng(path);
    return {std::move(load.bitmap), std::move(load.error)};
}

}  // namespace brisk
