/*
 * Exercises the main window's playlist with no playback engine installed: dispatcher codes, the
 * pl.txt file read at start and written on exit, imports, menu actions and the skinned buttons.
 * Opens fail at once, so an import makes an entry current without playing anything. The tests act
 * through dispatchCommand, importChosenFiles and the window's actions and buttons, then compare
 * ctx->playlist with the list widget and pl.txt. The pl.txt helper names the saved file that
 * startPlayer loads and SaveSettingsAndClose writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/dispatcher.h"
#include "platform/files.h"
#include "playlist/playlist_ops.h"
#include "playlist/tform5.h"
#include "prefs/tform2.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"

namespace brisk {
namespace {

// The main window with no engine installed: opens and scans fail at once and leave the
// player idle, which is all these tests need.
class MainWindowTest : public test::PlayerTest {
protected:
    // Entry paths in playlist order, compared as whole vectors.
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& e : ctx->playlist.entries) {
            out.push_back(e.path);
        }
        return out;
    }
    // The remembered playlist, loaded by startPlayer and written when settings are saved.
    std::string plTxt() const { return savedFile("pl.txt"); }
};

TEST_F(MainWindowTest, UnlistedDispatcherCodesDoNothing) {
    startPlayer();
    importChosenFiles(*ctx, {"/a/one.avi", "/a/two.avi"});
    int view = ctx->viewMode;
    auto before = paths();
    // Codes absent from the dispatcher's map, including -1 and 1000, which lie outside every
    // listed code; each must leave the list, the view and the window unchanged.
    for (int code : {-1, 1, 6, 12, 21, 22, 27, 1000}) {
        dispatchCommand(*ctx, windows, static_cast<Command>(code));
        EXPECT_EQ(paths(), before) << code;
        EXPECT_EQ(ctx->viewMode, view) << code;
        EXPECT_TRUE(windows.form1->isVisible()) << code;
    }
}

TEST_F(MainWindowTest, RememberedPlaylistIsLoadedOnceAndSavedOnExit) {
    // A path of over 3000 characters must be kept whole.
    std::string longPath = "/music/" + std::string(3000, 'x') + ".mp3";
    // Mixes CRLF and LF endings, an empty line, the line "ab", a repeat of the first path and a
    // trailing space. Only the three distinct paths survive, and the trailing space is kept.
    test::writeText(plTxt(), "/music/a b.mp3\r\nab\r\n\r\n" + longPath +
                                 "\n/music/a b.mp3\r\n"
                                 "/music/trailing space \r\n");
    startPlayer();
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(paths(),
              (std::vector<std::string>{"/music/a b.mp3", longPath, "/music/trailing space "}));
    // Loading makes entry 0 current and the key index 0, but does not start playback.
    EXPECT_EQ(ctx->playlist.current, 0);
    EXPECT_EQ(ctx->playlist.keyIndex, 0);
    EXPECT_FALSE(ctx->playback.playing);
    EXPECT_EQ(windows.form1->edtPlaylist->count(), 3);
    EXPECT_EQ(windows.form5->windowTitle(), "Playlist - [3] Items");

    // Removes the long path, so the saved file must hold the other two, each ending in CRLF,
    // including the last.
    playlistRemove(*ctx, 1);
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    EXPECT_EQ(test::readText(plTxt()), "/music/a b.mp3\r\n/music/trailing space \r\n");
}

TEST_F(MainWindowTest, UncheckedRememberLeavesPlaylistFileAlone) {
    test::writeText(plTxt(), "/music/kept.mp3\r\n");
    startPlayer();
    // With remembering off, saving must leave the existing pl.txt as it was.
    windows.form2->RemPL->setChecked(false);
    importChosenFiles(*ctx, {"/music/new.mp3"});
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    EXPECT_EQ(test::readText(plTxt()), "/music/kept.mp3\r\n");
}

TEST_F(MainWindowTest, ImportAddsWithoutDuplicatesAndShowsThePlaylist) {
    startPlayer();
    windows.form1->ClearPlaylistonfileOpen1->setChecked(false);
    // An exact duplicate is dropped, but a path that differs only in case is kept.
    importChosenFiles(*ctx, {"/m/a.mp3", "/m/b.mp3", "/m/a.mp3", "/m/A.mp3"});
    EXPECT_EQ(paths(), (std::vector<std::string>{"/m/a.mp3", "/m/b.mp3", "/m/A.mp3"}));
    EXPECT_EQ(ctx->playlist.current, 0);  // the first new entry was played
    EXPECT_EQ(ctx->viewMode, ViewPlaylist);
    EXPECT_TRUE(windows.form1->edtPlaylist->isVisible());

    importChosenFiles(*ctx, {"/m/c.mp3"});
    // The newly imported entry, at index 3, becomes current.
    EXPECT_EQ(ctx->playlist.current, 3);
    EXPECT_EQ(ctx->viewMode, ViewPlaylist);  // already shown: stays

    windows.form1->ClearPlaylistonfileOpen1->setChecked(true);
    // With the clear-on-open option checked, an import replaces the whole list.
    importChosenFiles(*ctx, {"/m/d.mp3"});
    EXPECT_EQ(paths(), std::vector<std::string>{"/m/d.mp3"});
    EXPECT_EQ(windows.form1->edtPlaylist->count(), 1);
}

TEST_F(MainWindowTest, MenuRemovesTheSelectedRowAndViewTogglesCollapse) {
    startPlayer();
    windows.form1->ClearPlaylistonfileOpen1->setChecked(false);
    importChosenFiles(*ctx, {"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
    windows.form1->edtPlaylist->setCurrentRow(1);
    // DeleteItem1 removes the list widget's current row, here b.
    windows.form1->DeleteItem1->trigger();
    EXPECT_EQ(paths(), (std::vector<std::string>{"/m/a.mp3", "/m/c.mp3"}));
    EXPECT_EQ(windows.form1->edtPlaylist->count(), 2);
    windows.form1->edtPlaylist->setCurrentRow(-1);
    windows.form1->DeleteItem1->trigger();  // nothing selected: nothing removed
    EXPECT_EQ(paths().size(), 2u);

    // The playlist tab while the playlist shows collapses the view.
    windows.form1->ShowPlaylist1->trigger();
    EXPECT_EQ(ctx->viewMode, ViewNone);
    EXPECT_FALSE(windows.form1->edtPlaylist->isVisible());
    windows.form1->ShowPlaylist1->trigger();
    EXPECT_EQ(ctx->viewMode, ViewPlaylist);

    // Clearing empties the model and the widget together.
    windows.form1->ClearPlaylist1->trigger();
    EXPECT_TRUE(paths().empty());
    EXPECT_EQ(windows.form1->edtPlaylist->count(), 0);
}

TEST_F(MainWindowTest, SkinnedButtonsRunTheirCommands) {
    startPlayer();
    TForm1& m = *windows.form1;
    // Every button number of the command map has its picture, once.
    std::set<int> ids;
    // Each id may appear only once; a repeat fails insert.
    for (ButtonLabel* b : m.buttons) {
        EXPECT_TRUE(ids.insert(b->id()).second) << b->id();
    }
    for (int id : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                   19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 35, 36,
                   37, 38, 39, 40, 41, 42, 43, 55, 56, 67, 68, 69, 70, 71, 72, 73}) {
        EXPECT_TRUE(ids.count(id)) << id;
    }

    m.ClearPlaylistonfileOpen1->setChecked(false);
    importChosenFiles(*ctx, {"/m/b.mp3", "/m/a.mp3"});
    // entries[0] is b, rated 4, and entries[1] is a, rated 0. The rating sort must put a first.
    ctx->playlist.entries[1].rating = 0;
    ctx->playlist.entries[0].rating = 4;
    test::clickOn(m.findChild<ButtonLabel*>("Image20"));  // sort by rating
    EXPECT_EQ(paths(), (std::vector<std::string>{"/m/a.mp3", "/m/b.mp3"}));
    test::clickOn(m.Image21);  // the playlist tab collapses the shown playlist
    EXPECT_EQ(ctx->viewMode, ViewNone);
    test::clickOn(m.Image38);
    EXPECT_EQ(ctx->viewMode, ViewVideo);
    // Image38 latches button 36, and the playlist button 19 is unlatched.
    EXPECT_TRUE(ctx->skin.buttons[36].latched);
    EXPECT_FALSE(ctx->skin.buttons[19].latched);
    test::moveOnto(m.Image21, m.Image21->rect().center());
    EXPECT_TRUE(ctx->skin.buttons[19].hovered);
    // A point near the top right of VBG, away from its buttons, clears the hover.
    test::moveOnto(m.VBG, QPoint(m.VBG->width() - 2, 2));  // the bar, away from its buttons
    EXPECT_FALSE(ctx->skin.buttons[19].hovered);
    test::clickOn(m.findChild<ButtonLabel*>("Image41"));  // Force 16:9
    // Index 2 of AspectRatio is the forced 16:9 choice.
    EXPECT_EQ(windows.form2->AspectRatio->currentIndex(), 2);
    test::clickOn(m.Image);  // close: save and exit
    EXPECT_FALSE(m.isVisible());
    // The close button saves the playlist in its sorted order before exiting.
    EXPECT_EQ(test::readText(plTxt()), "/m/a.mp3\r\n/m/b.mp3\r\n");
}

}  // namespace
}  // namespace brisk
