/*
 * Places library tiles on a canvas of a given width and finds which tile, and which zone of it,
 * lies under a point. layOutLibrary sets each item's tileLeft and tileTop and the canvas size.
 * Sort kinds 4..6 are sorted and laid out as one flat run; any other kind gives groups under
 * headers, one per distinct libraryKey, in order of first occurrence. libraryTileAt reads those
 * positions back, and libraryZoneAt works in coordinates relative to one tile.
 */
#include "library/library_layout.h"

#include <algorithm>
#include <unordered_map>

namespace brisk {

int libraryColumns(int width) {
    // A width narrower than one tile still gives one column.
    return std::max(1, width / kTileWidth);
}

bool isFlatLibraryKind(int kind) {
    return kind >= 4 && kind <= 6;
}

namespace {

// Rows of tiles from y, `columns` to a row; returns the y of the last row.
int placeRun(LibraryTable& table, const std::vector<std::size_t>& members, int columns, int y,
             int& height) {
    // Starting at -1 makes the first item land in column 0; each wrap adds one row pitch to y and
    // to height, so height gains only the rows after the first.
    int column = -1;
    for (std::size_t index : members) {
        ++column;
        if (column == columns) {
            column = 0;
            y += kTilePitchY;
            height += kTilePitchY;
        }
        table.items[index].tileLeft = column * kTilePitchX;
        table.items[index].tileTop = y;
    }
    // The caller gets the y of the last row, so the next group can start below it.
    return y;
}

}  // namespace

void layOutLibrary(LibraryTable& table, int width) {
    const int columns = libraryColumns(width);
    // Headers are rebuilt on each layout, and stay empty for flat kinds.
    table.headers.clear();
    table.canvasWidth = width;
    int height = 0;
    if (table.items.empty()) {
        table.canvasHeight = 0;
        return;
    }
    if (isFlatLibraryKind(table.sortKind)) {
        // Sorting reorders the items themselves, so every index below refers to the new order.
        sortLibrary(table, table.sortKind);
        std::vector<std::size_t> all(table.items.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = i;
        }
        // The first row is counted here, since placeRun adds only the rows after it.
        height = kTilePitchY;
        placeRun(table, all, columns, 0, height);
        table.canvasHeight = height;
        return;
    }
    // One pass: each key opens its group where it first occurs.
    std::unordered_map<std::string, std::size_t> groupOf;
    std::vector<std::vector<std::size_t>> members;
    for (std::size_t i = 0; i < table.items.size(); ++i) {
        std::string key = libraryKey(table.items[i], table.sortKind);
        // A repeated key joins the group made at its first index; a new key adds a group and a
        // header cut to kHeaderChars. Items are not sorted within or across groups.
        auto [it, added] = groupOf.try_emplace(std::move(key), members.size());
        if (added) {
            members.emplace_back();
            table.headers.push_back({it->first.substr(0, kHeaderChars), 0});
        }
        members[it->second].push_back(i);
    }
    int y = 0;
    for (std::size_t g = 0; g < members.size(); ++g) {
        // The first group starts one header height down; each later one also moves one pitch past
        // the previous group's last row, and the header's y is the top of its group's first row.
        y += kHeaderHeight + (g == 0 ? 0 : kTilePitchY);
        // Each group adds one header and its first row; placeRun adds its further rows.
        height += kHeaderHeight + kTilePitchY;
        table.headers[g].y = y;
        y = placeRun(table, members[g], columns, y, height);
    }
    table.canvasHeight = height;
}

int libraryTileAt(const LibraryTable& table, int x, int y) {
    for (std::size_t i = 0; i < table.items.size(); ++i) {
        const LibraryItem& item = table.items[i];
        // Edges count as inside, and the first tile in item order that contains the point wins.
        if (x >= item.tileLeft && x <= item.tileLeft + kTileWidth && y >= item.tileTop &&
            y <= item.tileTop + kTileHeight) {
            return static_cast<int>(i);
        }
    }
    // Also returned for an empty table.
    return -1;
}

namespace {

// A box in tile-relative pixels, edges included, with the hint slot shown for its zone.
struct ZoneBox {
    int left;
    int right;
    int top;
    int bottom;
    LibraryZone zone;
    int hintSlot;
};

// Language entries 139, 136 and 135; the rest of the tile plays, entry 134.
constexpr ZoneBox kZones[] = {
    {5, 15, 30, 40, LibraryZone::Delete, 23},
    {5, 15, 50, 60, LibraryZone::Information, 20},
    {30, 82, 73, 82, LibraryZone::Rate, 19},
};
constexpr int kPlayHintSlot = 18;

}  // namespace

LibraryZone libraryZoneAt(int dx, int dy) {
    // Points off the tile, edges included, belong to no zone.
    if (dx < 0 || dx > kTileWidth || dy < 0 || dy > kTileHeight) {
        return LibraryZone::None;
    }
    // The first box containing the point wins; any other point on the tile plays.
    for (const ZoneBox& box : kZones) {
        if (dx >= box.left && dx <= box.right && dy >= box.top && dy <= box.bottom) {
            return box.zone;
        }
    }
    return LibraryZone::Play;
}

int libraryZoneHintSlot(LibraryZone zone) {
    if (zone == LibraryZone::Play) {
        return kPlayHintSlot;
    }
    for (const ZoneBox& box : kZones) {
        if (box.zone == zone) {
            return box.hintSlot;
        }
    }
    // Reached for a zone with no box that is not Play, such as None.
    return -1;
}

}  // namespace brisk
