#pragma once

#include <QPalette>

#include "skin/skin_files.h"

namespace brisk {

struct AppContext;
struct Windows;

// A palette in skin colours: the fill behind items and text, the fill and text of the item
// under the pointer; disabled text halfway between text and fill.
QPalette skinColourPalette(const QPalette& base, Rgb fill, Rgb text, Rgb selectedFill,
                           Rgb selectedText);

// A popup menu's palette from the skin: the playlist's even rows for the items, its selected
// row for the item under the pointer.
QPalette menuPalette(const QPalette& base, const SkinColours& colours);

// Every popup menu of the windows takes the current skin's colours each time it opens.
void skinPopupMenus(AppContext& ctx, Windows& windows);

}  // namespace brisk
