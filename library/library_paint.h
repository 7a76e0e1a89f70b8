#pragma once

#include <array>
#include <optional>
#include <string>

#include "library/library_model.h"
#include "skin/bitmap.h"
#include "types/records.h"

class QPainter;
class QRect;

namespace brisk {

struct SkinState;

// The library's pictures and colours from the skin; looks 0 normal ("u"), 1 selected ("d").
struct LibraryLook {
    std::array<std::array<Bitmap, 3>, 2> icons;    // mlb1..mlb3: play, delete, information
    std::array<std::array<Bitmap, 6>, 2> ratings;  // mr0..mr5
    Bitmap headerMark;                             // xtr10.png
    Bitmap loading;                                // loading.png
    Rgb background{};                              // mlbg
    std::array<Rgb, 2> fill{};                     // mlfill, mlfill2
    std::array<Rgb, 2> text{};                     // mltext, mltext3
    Rgb headerText{};                              // mltext2
};

// Reads the library's pictures from the current skin folder, with the colours already read.
std::optional<std::string> loadLibraryLook(SkinState& skin, LibraryLook& look);

// Paints the part of the library's canvas inside `band` (canvas coordinates) with the painter
// set to canvas coordinates: the background, then every header and tile that meets the band.
void paintLibraryBand(QPainter& p, const LibraryTable& table, const LibraryLook& look,
                      const QRect& band);

// Paints the loading overlay over a rectangle of the given size.
void paintLoadingOverlay(QPainter& p, const LibraryLook& look, int width, int height);

}  // namespace brisk
