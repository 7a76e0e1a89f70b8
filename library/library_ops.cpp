/*
 * Connects the library table in the application context with its LibraryView. Presses and pointer
 * moves are mapped to a tile and a zone, and each action changes the table or the files and then
 * lays the canvas out again. Adds run through a LibraryCopier created on first use, whose progress
 * and completion callbacks report back here; each finished copy appends its item, queues it for
 * scanning and lays out again. Layout happens only in the library view, and afterwards the
 * selected index is recovered from the items' flags because the flat kinds reorder the table.
 */
#include "library/library_ops.h"

#include <filesystem>

#include "context/context.h"
#include "engine/playback.h"
#include "engine/scanner.h"
#include "library/library_layout.h"
#include "library/library_view.h"
#include "library/ratings.h"
#include "platform/files.h"
#include "skin/button_engine.h"

namespace brisk {

namespace {

constexpr const char* kOpening = "Opening ...";

struct SortButton {
    int id;
    int kind;
};
// Skinned buttons 21 to 26 select kinds 0 to 5 in order, and button 55 selects kind 6.
constexpr SortButton kSortButtons[] = {{21, 0}, {22, 1}, {23, 2}, {24, 3},
                                       {25, 4}, {26, 5}, {55, 6}};

std::string libraryFolder(const AppContext& ctx) {
    return ctx.path("bin/library/");
}

void playLibraryItem(AppContext& ctx, int index) {
    LibraryTable& table = ctx.library;
    const std::string name = table.items[static_cast<std::size_t>(index)].info.path;
    playIndex(ctx, index);
    // Playing lets hand-overs run, and a finished copy lays out again: find the item anew.
    index = libraryItemIndexOf(table, name, index);
    if (index < 0) {
        return;
    }
    table.items[static_cast<std::size_t>(index)].selected = true;
    table.selected = index;
    drawLibraryTile(ctx, index);
}

void copyFinished(AppContext& ctx, const LibraryCopyOutcome& outcome) {
    // The pending count is clamped at zero, so a completion that arrives after stopLibraryCopies
    // has reset it cannot drive it negative. The progress window hides once no copy is pending.
    if (--ctx.libraryCopiesPending <= 0) {
        ctx.libraryCopiesPending = 0;
        if (ctx.libraryView) {
            ctx.libraryView->hideCopyProgress();
        }
    }
    if (!outcome.error.empty()) {
        ctx.report("\"" + outcome.source +
                   "\" was not added to the media library: " + outcome.error);
        return;
    }
    const int index = appendLibraryItem(ctx.library, outcome.fileName);
    // The first item added to an empty library becomes current.
    if (ctx.library.current < 0) {
        ctx.library.current = 0;
    }
    queueForScan(ctx, index, ScanKind::Library);
    layOutLibraryView(ctx);
}

}  // namespace

void initLibrary(AppContext& ctx, std::unique_ptr<LibraryView> view) {
    ctx.libraryView = std::move(view);
}

void layOutLibraryView(AppContext& ctx) {
    if (ctx.viewMode != ViewLibrary || !ctx.libraryView) {
        return;
    }
    LibraryView& view = *ctx.libraryView;
    LibraryTable& table = ctx.library;
    // Example: 101 items give a last index of 100 and lay out without the overlay, while 102 items
    // show it.
    const bool overlay = table.lastIndex() > kQuietLayoutItems - 1;
    if (overlay) {
        view.showLoadingOverlay(true);
    }
    layOutLibrary(table, view.canvasWidth());
    // Sorting moves the selected item with its flag.
    if (table.valid(table.selected) &&
        !table.items[static_cast<std::size_t>(table.selected)].selected) {
        // The remembered index no longer carries the flag, so the first flagged item becomes the
        // selected one, or none if no item is flagged.
        table.selected = -1;
        for (std::size_t i = 0; i < table.items.size(); ++i) {
            if (table.items[i].selected) {
                table.selected = static_cast<int>(i);
                break;
            }
        }
    }
    view.showCanvas(table.canvasHeight);
    if (overlay) {
        view.showLoadingOverlay(false);
    }
}

void drawLibraryTile(AppContext& ctx, int index) {
    if (ctx.viewMode != ViewLibrary || !ctx.libraryView || !ctx.library.valid(index)) {
        return;
    }
    const LibraryItem& item = ctx.library.items[static_cast<std::size_t>(index)];
    ctx.libraryView->repaintCanvas(item.tileLeft, item.tileTop, kTileWidth, kTileHeight);
}

void libraryItemScanned(AppContext& ctx, int index) {
    drawLibraryTile(ctx, index);
}

void deleteLibraryItem(AppContext& ctx, int index) {
    LibraryTable& table = ctx.library;
    if (!table.valid(index)) {
        return;
    }
    const std::string name = table.items[static_cast<std::size_t>(index)].info.path;
    // The scanner is told of the removal by file name while the item is still in the table.
    noteScanRemoval(ctx, name, ScanKind::Library);
    // Unlinked even while it is open: a player that has it keeps reading its data.
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing, and the item leaves the table
    // either way.
    std::filesystem::remove(libraryFolder(ctx) + name, ignored);
    if (removeLibraryItem(table, index) && ctx.playback.playing) {
        // stopOnPurpose is set before stopEngine runs, so the stop is marked as deliberate.
        ctx.settings.stopOnPurpose = true;
        stopEngine(ctx);
    }
    layOutLibraryView(ctx);
}

void addToLibrary(AppContext& ctx, const std::string& source) {
    if (source.empty()) {
        return;
    }
    // The copier and the library folder are created on the first add; both callbacks capture ctx
    // by reference.
    if (!ctx.libraryCopier) {
        makeDirectories(libraryFolder(ctx));
        ctx.libraryCopier = std::make_unique<LibraryCopier>(
            ctx.gate, libraryFolder(ctx),
            [&ctx](int percent) {
                if (ctx.libraryView) {
                    ctx.libraryView->showCopyProgress(percent);
                }
            },
            [&ctx](const LibraryCopyOutcome& outcome) { copyFinished(ctx, outcome); });
    }
    ++ctx.libraryCopiesPending;
    if (ctx.libraryView) {
        // The progress window shows 0 before each file's copy starts.
        ctx.libraryView->showCopyProgress(0);
    }
    ctx.libraryCopier->add(source);
}

void stopLibraryCopies(AppContext& ctx) {
    if (ctx.libraryCopier) {
        ctx.libraryCopier->stop();
    }
    ctx.libraryCopiesPending = 0;
}

void onLibraryPressed(AppContext& ctx, int x, int y) {
    LibraryTable& table = ctx.library;
    if (table.valid(table.selected)) {
        // The previous selection is cleared and repainted before the hit test, so a press on empty
        // canvas deselects.
        const int was = table.selected;
        table.items[static_cast<std::size_t>(was)].selected = false;
        table.selected = -1;
        drawLibraryTile(ctx, was);
    }
    const int index = libraryTileAt(table, x, y);
    if (index < 0) {
        return;
    }
    // This reference is used only to find the zone. The actions change the table (deleting or
    // playing can move items), so each one gets the index instead.
    const LibraryItem& item = table.items[static_cast<std::size_t>(index)];
    // One tile at most handles a press, whatever the layout that follows puts under it.
    switch (libraryZoneAt(x - item.tileLeft, y - item.tileTop)) {
        case LibraryZone::Delete:
            deleteLibraryItem(ctx, index);
            break;
        case LibraryZone::Information:
            showLibraryItemInformation(ctx, index);
            break;
        case LibraryZone::Rate:
            rateLibraryItem(ctx, index);
            break;
        case LibraryZone::Play:
            playLibraryItem(ctx, index);
            break;
        case LibraryZone::None:
            break;
    }
}

void onLibraryPointerMoved(AppContext& ctx, int x, int y) {
    hoverButton(ctx.skin, -1);
    // No hint replaces the status while it reads "Opening ...", and without a playlist view
    // nothing is shown.
    if (!ctx.playlistView || ctx.playlistView->statusText() == kOpening) {
        return;
    }
    const int index = libraryTileAt(ctx.library, x, y);
    if (index < 0) {
        return;
    }
    const LibraryItem& item = ctx.library.items[static_cast<std::size_t>(index)];
    const int slot = libraryZoneHintSlot(libraryZoneAt(x - item.tileLeft, y - item.tileTop));
    // Zones without a hint give -1 and leave the status text as it was.
    if (slot >= 0) {
        ctx.playlistView->setStatusText(ctx.messages[static_cast<std::size_t>(slot)]);
    }
}

int librarySortKindOf(int buttonId) {
    for (const SortButton& b : kSortButtons) {
        if (b.id == buttonId) {
            return b.kind;
        }
    }
    return -1;
}

void pressLibrarySort(AppContext& ctx, int buttonId) {
    const int kind = librarySortKindOf(buttonId);
    // Any other button returns before the sort group is latched, so the current kind stays in
    // place.
    if (kind < 0) {
        return;
    }
    selectInGroup(ctx.skin, ctx.skin.librarySort, buttonId);
    ctx.library.sortKind = kind;
    layOutLibraryView(ctx);
}

void rateLibraryItem(AppContext& ctx, int index) {
    if (!ctx.library.valid(index)) {
        return;
    }
    const StreamInfob& info = ctx.library.items[static_cast<std::size_t>(index)].info;
    // The rate window's target is built from this item's index, path and current rating.
    showRateWindow(ctx, libraryRateTarget(ctx, index, info.path, info.rating));
}

void showLibraryItemInformation(AppContext& ctx, int index) {
    if (ctx.libraryView && ctx.library.valid(index)) {
        ctx.libraryView->showMediaInformation(index);
    }
}

}  // namespace brisk
