#pragma once

#include <memory>
#include <string>

namespace brisk {

struct AppContext;
class LibraryView;

// Installs the windows' side of the library.
void initLibrary(AppContext& ctx, std::unique_ptr<LibraryView> view);

// Lays the tiles out for the panel's width and shows the canvas; only in the library view.
// More than 101 items show the loading overlay meanwhile.
void layOutLibraryView(AppContext& ctx);
// Repaints one item's tile where it is in view.
void drawLibraryTile(AppContext& ctx, int index);
// The scanner stored an item's results.
void libraryItemScanned(AppContext& ctx, int index);

// Removes an item and its file; removing the current item makes the first one current and
// stops what plays. Lays out again.
void deleteLibraryItem(AppContext& ctx, int index);

// Copies a file into the library on a worker thread; the item is added once the copy is
// complete, and a failed copy is reported.
void addToLibrary(AppContext& ctx, const std::string& source);
// At shutdown: the running copy stops and leaves nothing behind.
void stopLibraryCopies(AppContext& ctx);

// The pointer on the canvas (canvas coordinates): a press acts on the zone of the tile under
// it, a move shows the zone's hint.
void onLibraryPressed(AppContext& ctx, int x, int y);
void onLibraryPointerMoved(AppContext& ctx, int x, int y);

// A sort button of the library's bar (skinned buttons 21..26, 55): latches it, sets the sort
// kind and lays out.
void pressLibrarySort(AppContext& ctx, int buttonId);
// The sort kind of a library sort button, or -1 for any other button.
int librarySortKindOf(int buttonId);

// What a tile's rate and information zones open, for library item `index`.
void rateLibraryItem(AppContext& ctx, int index);
void showLibraryItemInformation(AppContext& ctx, int index);

}  // namespace brisk
