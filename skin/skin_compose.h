#pragma once

#include <optional>
#include <string>

#include "skin/skin_state.h"

namespace brisk {

// A picture of the current skin by file name, decoded once per skin; nullptr with the
// loader's error when it cannot be read.
const Bitmap* skinPiece(SkinState& skin, const std::string& fileName, std::string& error);

// Copies a picture onto another at (x, y), clipped to the target.
void drawBitmap(const Bitmap& source, Bitmap& target, int x, int y);

// Builds the main window's background at W x H into the skin's canvas: the three bands
// stretched, the four edges stretched along the window, the two lower corners as they are.
std::optional<std::string> composeMainBackground(SkinState& skin, int width, int height);

// The panel bars' pieces: middle, left end and right end of each of the four bars.
struct PanelBarFiles {
    const char* control;
    const char* file;
};
inline constexpr PanelBarFiles kPanelBarFiles[] = {
    {"PLBG", "bg11.png"}, {"Image60", "xtr4.png"},  {"Image61", "xtr5.png"},
    {"MLBG", "bg12.png"}, {"Image63", "xtr6.png"},  {"Image62", "xtr7.png"},
    {"VBG", "bg13.png"},  {"Image64", "xtr8.png"},  {"Image65", "xtr9.png"},
    {"MGBG", "bg14.png"}, {"Image66", "xtr11.png"}, {"Image67", "xtr12.png"}};

// The playlist view's row pieces and colours (the colours must have been read).
std::optional<std::string> loadPlaylistLook(SkinState& skin);

// Reads data.INI of the current skin.
std::optional<std::string> readCurrentSkinColours(SkinState& skin);

}  // namespace brisk
