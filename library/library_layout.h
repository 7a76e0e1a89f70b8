#pragma once

#include "library/library_model.h"

namespace brisk {

// Tiles are 210 x 99 pixels, 220 apart across and 109 down; a group header takes 30 pixels
// above its first row.
inline constexpr int kTileWidth = 210;
inline constexpr int kTileHeight = 99;
inline constexpr int kTilePitchX = 220;
inline constexpr int kTilePitchY = 109;
inline constexpr int kHeaderHeight = 30;
inline constexpr int kHeaderChars = 50;
// More items than this show the loading overlay while they are laid out.
inline constexpr int kQuietLayoutItems = 101;

// Columns for a canvas of this width: one per 210 pixels, at least one.
int libraryColumns(int width);

// Whether the sort kind lays the items out flat (sorted) or grouped by their key.
bool isFlatLibraryKind(int kind);

// Places every tile for a canvas of the given width and the table's sort kind, and sets the
// canvas size and group headers. Flat kinds sort the table first; grouped kinds keep it and
// open a group for each key in the order the keys first occur (case-sensitive), its items in
// table order.
void layOutLibrary(LibraryTable& table, int width);

// The first item whose tile holds the canvas point (edges included), or -1.
int libraryTileAt(const LibraryTable& table, int x, int y);

enum class LibraryZone { None, Play, Delete, Information, Rate };

// The zone of a point relative to its tile's corner.
LibraryZone libraryZoneAt(int dx, int dy);
// The message slot of a zone's status hint, or -1.
int libraryZoneHintSlot(LibraryZone zone);

}  // namespace brisk
