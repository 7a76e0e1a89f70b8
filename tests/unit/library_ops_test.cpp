/*
 * Drives the library operations against a real folder. The fixture points ctx.system.programFolder
 * at a temporary folder, creates bin/library/ inside it and hands initLibrary a
 * RecordingLibraryView, keeping a raw pointer for checks. loadMediaLibrary fills ctx.library from
 * that folder and queues a scan per item. deleteLibraryItem and onLibraryPressed remove files and
 * items, layOutLibraryView lays out only in the library view, and pressLibrarySort sets the sort
 * kind and the latched button. The view records each call the operations make, so tests check what
 * was shown and with which arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "context/context.h"
#include "library/library_ops.h"
#include "library/library_store.h"
#include "library/library_view.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

using test::exists;
using test::TempFolder;
using test::writeText;

// The library panel as a test sees it: a canvas of a fixed width, and what was shown.
class RecordingLibraryView : public LibraryView {
public:
    int canvasWidth() override { return width; }
    void showCanvas(int height) override { shownHeights.push_back(height); }
    void repaintCanvas(int left, int top, int, int) override { repainted.push_back({left, top}); }
    void showLoadingOverlay(bool shown) override { overlay.push_back(shown); }
    void showCopyProgress(int) override {}
    void hideCopyProgress() override {}
    void showMediaInformation(int index) override { information.push_back(index); }

    // A width of 420 gives the layout two columns, so a library's second tile sits at x 220.
    int width = 420;
    std::vector<int> shownHeights;
    std::vector<std::pair<int, int>> repainted;
    std::vector<bool> overlay;
    std::vector<int> information;
};

class LibraryOps : public testing::Test {
protected:
    // The library folder is made before initLibrary runs, and initLibrary takes ownership of the
    // view; the raw pointer kept in view stays usable while ctx holds the view.
    LibraryOps() {
        ctx.system.programFolder = dir.path();
        std::filesystem::create_directories(folder());
        auto owned = std::make_unique<RecordingLibraryView>();
        view = owned.get();
        initLibrary(ctx, std::move(owned));
    }

    std::string folder() const { return dir.path() + "bin/library/"; }

    std::vector<std::string> itemNames() const {
        std::vector<std::string> names;
        for (const LibraryItem& item : ctx.library.items) {
            names.push_back(item.info.path);
        }
        return names;
    }

    // Declared before ctx, so ctx and its view are destroyed before the temporary folder is.
    TempFolder dir;
    AppContext ctx;
    RecordingLibraryView* view = nullptr;
};

TEST_F(LibraryOps, LoadListsTheFolderByNameAndQueuesEveryItem) {
    for (const char* name : {"b.ogg", "a.mp3", "C.avi", ".copying-12-x.mp3"}) {
        writeText(folder() + name, "x");
    }
    std::filesystem::create_directories(folder() + "sub");
    loadMediaLibrary(ctx);
    // Names come in byte order, so upper-case C.avi sorts before a.mp3. The subfolder does not
    // become an item, and the .copying- file is not listed.
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"C.avi", "a.mp3", "b.ogg"}));
    EXPECT_EQ(ctx.library.current, 0);
    // Each item waits for its scan under its file name and index.
    const auto& queued = ctx.scanner.queue.items();
    ASSERT_EQ(queued.size(), 3u);
    for (std::size_t i = 0; i < queued.size(); ++i) {
        EXPECT_EQ(queued[i].kind, ScanKind::Library);
        EXPECT_EQ(queued[i].name, ctx.library.items[i].info.path);
        EXPECT_EQ(queued[i].listIndex, static_cast<int>(i));
    }
    // The part of a copy cut short by the end of an earlier run is gone.
    EXPECT_FALSE(exists(folder() + ".copying-12-x.mp3"));
}

TEST_F(LibraryOps, AnEmptyFolderLeavesNoCurrentItem) {
    loadMediaLibrary(ctx);
    EXPECT_TRUE(ctx.library.items.empty());
    EXPECT_EQ(ctx.library.current, -1);
}

TEST_F(LibraryOps, ADeleteClickRemovesOnlyItsOwnTile) {
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        writeText(folder() + name, "x");
    }
    loadMediaLibrary(ctx);
    ctx.viewMode = ViewLibrary;
    ctx.library.sortKind = 4;
    layOutLibraryView(ctx);
    // b sits right of a; once a goes, b moves to a's place, under the pointer.
    ASSERT_EQ(ctx.library.items[1].tileLeft, 220);
    // (10, 35) lies inside tile 0's Delete zone. The file and its item go, the layout is redone,
    // and the two remaining tiles fit one row, so the canvas is shown 109 high.
    onLibraryPressed(ctx, 10, 35);
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"b.mp3", "c.mp3"}));
    EXPECT_EQ(ctx.library.items[0].tileLeft, 0);
    EXPECT_FALSE(exists(folder() + "a.mp3"));
    EXPECT_TRUE(exists(folder() + "b.mp3"));
    EXPECT_EQ(view->shownHeights.back(), 109);

    // The information icon of the second tile opens the information window for that item.
    onLibraryPressed(ctx, 220 + 10, 55);
    // (230, 55) is offset (10, 55) in tile 1, which is its Information zone, so only the
    // information window opens and nothing is deleted.
    EXPECT_EQ(view->information, std::vector<int>{1});
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"b.mp3", "c.mp3"}));
}

TEST_F(LibraryOps, DeletingTheCurrentItemMakesTheFirstCurrent) {
    for (const char* name : {"a.mp3", "b.mp3"}) {
        writeText(folder() + name, "x");
    }
    loadMediaLibrary(ctx);
    ctx.library.current = 1;
    deleteLibraryItem(ctx, 0);  // another item: the current index keeps its number
    EXPECT_EQ(ctx.library.current, 1);
    writeText(folder() + "c.mp3", "x");
    loadMediaLibrary(ctx);
    ctx.library.current = 1;
    // After the reload the list is b, c. Deleting c, the current item, makes b current, and
    // deleting b then empties the list and leaves -1.
    deleteLibraryItem(ctx, 1);
    EXPECT_EQ(ctx.library.current, 0);
    deleteLibraryItem(ctx, 0);
    EXPECT_EQ(ctx.library.current, -1);
    writeText(folder() + "d.mp3", "x");
    loadMediaLibrary(ctx);
    deleteLibraryItem(ctx, 5);  // out of range
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"d.mp3"}));
}

TEST_F(LibraryOps, LargeLibrariesShowTheOverlayWhileTheyAreLaidOut) {
    for (int n : {101, 102}) {
        // Default items are enough here because the overlay depends only on the count. 102 items
        // show the overlay and then hide it, while 101 items show nothing.
        ctx.library.items.assign(static_cast<std::size_t>(n), LibraryItem{});
        view->overlay.clear();
        ctx.viewMode = ViewPlaylist;
        layOutLibraryView(ctx);  // nothing outside the library view
        EXPECT_TRUE(view->shownHeights.empty());
        ctx.viewMode = ViewLibrary;
        layOutLibraryView(ctx);
        EXPECT_EQ(view->overlay, n > 101 ? (std::vector<bool>{true, false}) : std::vector<bool>{})
            << n;
        // Cleared so that the playlist-view check in the next round starts from an empty record.
        view->shownHeights.clear();
    }
}

TEST_F(LibraryOps, SortButtonsLatchAndChooseTheLayout) {
    for (const char* name : {"b.mp3", "a.mp3"}) {
        writeText(folder() + name, "x");
    }
    loadMediaLibrary(ctx);
    ctx.viewMode = ViewLibrary;
    const struct {
        int button;
        int kind;
    } buttons[] = {{21, 0}, {22, 1}, {23, 2}, {24, 3}, {25, 4}, {26, 5}, {55, 6}};
    for (const auto& b : buttons) {
        pressLibrarySort(ctx, b.button);
        EXPECT_EQ(ctx.library.sortKind, b.kind);
        EXPECT_EQ(ctx.skin.librarySort.latched, b.button);
        EXPECT_EQ(ctx.library.headers.empty(), b.kind >= 4);
    }
    pressLibrarySort(ctx, 30);  // a playlist sort
    EXPECT_EQ(ctx.library.sortKind, 6);
}

}  // namespace
}  // namespace brisk
