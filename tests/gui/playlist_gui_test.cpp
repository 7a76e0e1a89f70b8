#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/app_setup.h"
#include "app/context.h"
#include "app/dispatcher.h"
#include "app/startup.h"
#include "app/tform1.h"
#include "platform/files.h"
#include "playlist/playlist_ops.h"
#include "playlist/tform5.h"
#include "prefs/tform2.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

// The main window with no engine installed: opens and scans fail at once and leave the
// player idle, which is all these tests need.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { test::makeProgramFolder(dir.path()); }
    void TearDown() override {
        if (windows.form1) {
            runShutdown(*ctx, windows);
            destroyWindows(windows);
        }
    }
    void start() {
        ctx->system.programFolder = dir.path();
        ctx->reportError = [this](const std::string& m) { reported.push_back(m); };
        windows = createWindows(*ctx);
        wireWindows(*ctx, windows);
        windows.form1->show();
        ASSERT_TRUE(test::waitFor([&] { return ctx->firstShowDone; }));
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& e : ctx->playlist.entries) {
            out.push_back(e.path);
        }
        return out;
    }
    std::string plTxt() const { return dir.path() + "bin/save/pl.txt"; }

    test::TempFolder dir;
    std::unique_ptr<AppContext> ctx = std::make_unique<AppContext>();
    Windows windows;
    std::vector<std::string> reported;
};

TEST_F(MainWindowTest, UnlistedDispatcherCodesDoNothing) {
    start();
    importChosenFiles(*ctx, windows, {"/a/one.avi", "/a/two.avi"});
    int view = ctx->viewMode;
    auto before = paths();
    for (int code : {-1, 1, 6, 12, 21, 22, 27, 1000}) {
        dispatchCommand(*ctx, windows, static_cast<Command>(code));
        EXPECT_EQ(paths(), before) << code;
        EXPECT_EQ(ctx->viewMode, view) << code;
        EXPECT_TRUE(windows.form1->isVisible()) << code;
    }
}

TEST_F(MainWindowTest, RememberedPlaylistIsLoadedOnceAndSavedOnExit) {
    std::string longPath = "/music/" + std::string(3000, 'x') + ".mp3";
    test::writeText(plTxt(), "/music/a b.mp3\r\nab\r\n\r\n" + longPath +
                                 "\n/music/a b.mp3\r\n"
                                 "/music/trailing space \r\n");
    start();
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(paths(),
              (std::vector<std::string>{"/music/a b.mp3", longPath, "/music/trailing space "}));
    EXPECT_EQ(ctx->playlist.current, 0);
    EXPECT_EQ(ctx->playlist.keyIndex, 0);
    EXPECT_FALSE(ctx->playback.playing);
    EXPECT_EQ(windows.form1->edtPlaylist->count(), 3);
    EXPECT_EQ(windows.form5->windowTitle(), "Playlist - [3] Items");

    playlistRemove(*ctx, windows, 1);
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    EXPECT_EQ(test::readText(plTxt()), "/music/a b.mp3\r\n/music/trailing space \r\n");
}

TEST_F(MainWindowTest, UncheckedRememberLeavesPlaylistFileAlone) {
    test::writeText(plTxt(), "/music/kept.mp3\r\n");
    start();
    windows.form2->RemPL->setChecked(false);
    importChosenFiles(*ctx, windows, {"/music/new.mp3"});
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    EXPECT_EQ(test::readText(plTxt()), "/music/kept.mp3\r\n");
}

TEST_F(MainWindowTest, ImportAddsWithoutDuplicatesAndShowsThePlaylist) {
    start();
    windows.form1->ClearPlaylistonfileOpen1->setChecked(false);
    importChosenFiles(*ctx, windows, {"/m/a.mp3", "/m/b.mp3", "/m/a.mp3", "/m/A.mp3"});
    EXPECT_EQ(paths(), (std::vector<std::string>{"/m/a.mp3", "/m/b.mp3", "/m/A.mp3"}));
    EXPECT_EQ(ctx->playlist.current, 0);  // the first new entry was played
    EXPECT_EQ(ctx->viewMode, ViewPlaylist);
    EXPECT_TRUE(windows.form1->edtPlaylist->isVisible());

    importChosenFiles(*ctx, windows, {"/m/c.mp3"});
    EXPECT_EQ(ctx->playlist.current, 3);
    EXPECT_EQ(ctx->viewMode, ViewPlaylist);  // already shown: stays

    windows.form1->ClearPlaylistonfileOpen1->setChecked(true);
    importChosenFiles(*ctx, windows, {"/m/d.mp3"});
    EXPECT_EQ(paths(), std::vector<std::string>{"/m/d.mp3"});
    EXPECT_EQ(windows.form1->edtPlaylist->count(), 1);
}

TEST_F(MainWindowTest, MenuRemovesTheSelectedRowAndViewTogglesCollapse) {
    start();
    windows.form1->ClearPlaylistonfileOpen1->setChecked(false);
    importChosenFiles(*ctx, windows, {"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
    windows.form1->edtPlaylist->setCurrentRow(1);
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

    windows.form1->ClearPlaylist1->trigger();
    EXPECT_TRUE(paths().empty());
    EXPECT_EQ(windows.form1->edtPlaylist->count(), 0);
}

TEST_F(MainWindowTest, SkinnedButtonsRunTheirCommands) {
    start();
    TForm1& m = *windows.form1;
    // Every button number of the command map has its picture, once.
    std::set<int> ids;
    for (ButtonLabel* b : m.buttons) {
        EXPECT_TRUE(ids.insert(b->id()).second) << b->id();
    }
    for (int id : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                   19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 35, 36,
                   37, 38, 39, 40, 41, 42, 43, 55, 56, 67, 68, 69, 70, 71, 72, 73}) {
        EXPECT_TRUE(ids.count(id)) << id;
    }

    m.ClearPlaylistonfileOpen1->setChecked(false);
    importChosenFiles(*ctx, windows, {"/m/b.mp3", "/m/a.mp3"});
    ctx->playlist.entries[1].rating = 0;
    ctx->playlist.entries[0].rating = 4;
    emit m.findChild<ButtonLabel*>("Image20")->clicked(56);  // sort by rating
    EXPECT_EQ(paths(), (std::vector<std::string>{"/m/a.mp3", "/m/b.mp3"}));
    emit m.Image21->clicked(19);  // the playlist tab collapses the shown playlist
    EXPECT_EQ(ctx->viewMode, ViewNone);
    emit m.Image38->clicked(36);
    EXPECT_EQ(ctx->viewMode, ViewVideo);
    EXPECT_TRUE(ctx->skin.buttons[36].latched);
    EXPECT_FALSE(ctx->skin.buttons[19].latched);
    emit m.Image21->hovered(19);
    EXPECT_TRUE(ctx->skin.buttons[19].hovered);
    emit m.buttonHovered(-1);
    EXPECT_FALSE(ctx->skin.buttons[19].hovered);
    emit m.findChild<ButtonLabel*>("Image41")->clicked(39);  // Force 16:9
    EXPECT_EQ(windows.form2->AspectRatio->currentIndex(), 2);
    emit m.Image->clicked(2);  // close: save and exit
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(test::readText(plTxt()), "/m/a.mp3\r\n/m/b.mp3\r\n");
}

}  // namespace
}  // namespace brisk
