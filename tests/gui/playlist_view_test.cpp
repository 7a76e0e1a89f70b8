/*
 * Exercises PlaylistBox, the main window's playlist rows, together with the TForm5 playlist
 * editor. testLook gives every icon and rating picture its own solid colour, so single pixel
 * probes show which piece is drawn where. The fixture's load imports fresh entries and then undoes
 * the current entry and the selection an import leaves, so each click starts from nothing
 * selected. The zone tests click or move at x positions of one row and check playing, removing,
 * the info window, the library view or the status hint.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/text.h"
#include "playlist/playlist_ops.h"
#include "playlist/tform5.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"
#include "windows/tform7.h"

namespace brisk {
namespace {

// qRgb sets alpha to 255; the probes mask it off anyway.
QRgb rgbOf(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

// Every piece of kind k gets its own colour: icons (k, i), ratings (k, 4 + n).
Rgb pieceColour(int kind, int piece) {
    // For example, kind 1 and piece 2 give (110, 60, 200). Kind changes the red channel and piece
    // the green one, so pieces 0 to 9 of kinds 0 to 2 never collide.
    return Rgb{static_cast<uint8_t>(40 + kind * 70), static_cast<uint8_t>(20 + piece * 20), 200};
}

// Three look kinds, used as even, odd and selected rows. Each has four 10x10 icons, six 50x10
// rating pictures for ratings 0 to 5, a fill and a text colour.
PlaylistLook testLook() {
    PlaylistLook look;
    for (std::size_t k = 0; k < 3; ++k) {
        int kind = static_cast<int>(k);
        for (std::size_t i = 0; i < 4; ++i) {
            look.icons[k][i] = test::solidBitmap(10, 10, pieceColour(kind, static_cast<int>(i)));
        }
        for (std::size_t n = 0; n < 6; ++n) {
            look.ratings[k][n] =
                test::solidBitmap(50, 10, pieceColour(kind, 4 + static_cast<int>(n)));
        }
        // Fills are (10,5,5), (40,5,5) and (70,5,5); text runs from (255,255,0) down to
        // (255,135,0), far from every fill.
        look.fill[k] = Rgb{static_cast<uint8_t>(10 + kind * 30), 5, 5};
        look.text[k] = Rgb{255, static_cast<uint8_t>(255 - kind * 60), 0};
    }
    return look;
}

// The main window with no engine installed: a play makes its entry current and the open fails
// at once.
class PlaylistViewTest : public test::PlayerTest {
protected:
    void start() {
        startPlayer();
        // Clear-on-open makes each load replace the list instead of appending to it.
        windows.form1->ClearPlaylistonfileOpen1->setChecked(true);
    }
    // Fresh entries; nothing current, nothing selected, the playlist view shown and wide
    // enough for every zone.
    void load(const std::vector<std::string>& files) {
        importChosenFiles(*ctx, files);
        // The import makes an entry current and selects its row; both are undone so that clicks
        // are the only cause of any change.
        ctx->playlist.current = -1;
        box()->setCurrentRow(-1);
        box()->clearSelection();
        // At least 480 wide so the remove zone near x 436 fits, and 100 high so several rows show.
        box()->resize(std::max(box()->width(), 480), std::max(box()->height(), 100));
        ASSERT_TRUE(box()->isVisible());
    }
    PlaylistBox* box() const { return windows.form1->edtPlaylist; }
    QWidget* viewport() const { return box()->viewport(); }
    // Eight pixels down puts the point inside the given row.
    QPoint at(int x, int row) const { return QPoint(x, row * PlaylistBox::kRowHeight + 8); }
    QString status() const { return windows.form1->lblStatus->text(); }
    // Messages are stored in raw form and converted for display, as the status label shows them.
    QString message(std::size_t slot) const { return displayText(ctx->messages[slot]); }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& e : ctx->playlist.entries) {
            out.push_back(e.path);
        }
        return out;
    }
};

TEST_F(PlaylistViewTest, RowsAreDrawnInTheirKindsLook) {
    start();
    load({"/m/ll.mp3", "/m/IIll.mp3", "/m/lll.mp3"});
    ctx->playlist.entries[0].rating = 3;
    ctx->playlist.entries[1].rating = 5;
    // A rating of 9 is outside 0 to 5, which has pictures.
    ctx->playlist.entries[2].rating = 9;  // out of range: no rating picture
    ctx->playlist.entries[1].lengthText = "1:11:11";
    refreshPlaylistRows(*ctx);
    PlaylistLook look = testLook();
    box()->setLook(&look);
    box()->setCurrentRow(1);
    QImage shot = box()->grab().toImage();
    // The box only keeps a pointer to the look, so it is reset before the local look goes out of
    // scope.
    box()->setLook(nullptr);

    // Rows are 16 pixels high here; the mask drops alpha.
    auto pixel = [&](int x, int row, int dy) { return shot.pixel(x, row * 16 + dy) & 0xffffff; };
    auto piece = [](int kind, int n) { return rgbOf(pieceColour(kind, n)) & 0xffffff; };
    const QRgb fill[3] = {rgbOf(look.fill[0]) & 0xffffff, rgbOf(look.fill[1]) & 0xffffff,
                          rgbOf(look.fill[2]) & 0xffffff};
    // Row 0 even, row 1 odd and selected, row 2 even.
    for (int row : {0, 1, 2}) {
        // Row 1 is odd but also selected, and the selected kind 2 wins over the odd kind 1.
        int kind = row == 1 ? 2 : 0;
        SCOPED_TRACE(row);
        EXPECT_EQ(pixel(200, row, 1), fill[kind]);
        EXPECT_EQ(pixel(460, row, 15), fill[kind]);
        EXPECT_EQ(pixel(2, row, 3), piece(kind, 0));  // play
        EXPECT_EQ(pixel(11, row, 12), piece(kind, 0));
        // The play icon spans x 2 to 11 and y 3 to 12, so (1,3) and (2,2) just outside it show
        // fill.
        EXPECT_EQ(pixel(1, row, 3), fill[kind]);
        EXPECT_EQ(pixel(2, row, 2), fill[kind]);
        EXPECT_EQ(pixel(430, row, 8), piece(kind, 1));  // remove
        EXPECT_EQ(pixel(340, row, 8), piece(kind, 2));  // add to library
        EXPECT_EQ(pixel(320, row, 8), piece(kind, 3));  // information
    }
    // The rating picture spans x 260 to 309 at y 3 to 12, and x 259 is still fill.
    EXPECT_EQ(pixel(260, 0, 3), piece(0, 4 + 3));
    EXPECT_EQ(pixel(309, 0, 12), piece(0, 4 + 3));
    EXPECT_EQ(pixel(259, 0, 8), fill[0]);
    EXPECT_EQ(pixel(260, 1, 3), piece(2, 4 + 5));
    // The out-of-range rating draws no picture, so fill shows where it would be.
    EXPECT_EQ(pixel(260, 2, 8), fill[0]);

    // Name and length in the row kind's text colour (glyph edges are blended with the fill).
    auto hasText = [&](int left, int right, int row, Rgb colour) {
        for (int y = row * 16; y < row * 16 + 16; ++y) {
            for (int x = left; x < right; ++x) {
                QRgb p = shot.pixel(x, y);
                if (std::abs(qRed(p) - colour.r) < 40 && std::abs(qGreen(p) - colour.g) < 40 &&
                    std::abs(qBlue(p) - colour.b) < 40) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(hasText(20, 255, 1, look.text[2]));
    EXPECT_TRUE(hasText(356, 420, 1, look.text[2]));
    EXPECT_TRUE(hasText(20, 255, 2, look.text[0]));
    // Entry 2 has no length text, so nothing is drawn in the length column.
    EXPECT_FALSE(hasText(356, 420, 2, look.text[0]));  // no length yet
}

TEST_F(PlaylistViewTest, ClickZonesActOnTheRowUnderThePointer) {
    start();
    struct Case {
        int x;
        bool plays;
        bool removes;
        bool information;
        bool library;
    };
    // Boundaries: play covers x 2 to 12; information starts after 313 and covers 316 to 326;
    // library sits at 336; remove covers 426 to 436. Clicks at 13, at 260 on the rating and at 437
    // do nothing.
    const Case cases[] = {
        {2, true, false, false, false},    {12, true, false, false, false},
        {13, false, false, false, false},  {260, false, false, false, false},
        {313, false, false, false, false}, {316, false, false, true, false},
        {326, false, false, true, false},  {336, false, false, false, true},
        {426, false, true, false, false},  {436, false, true, false, false},
        {437, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Hidden first so its visibility reflects only this click.
        windows.form7->hide();
        load({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
        // Row 0 is made current so the check on row 1 shows that the click moved the selection.
        box()->setCurrentRow(0);
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(c.x, 1));
        EXPECT_EQ(ctx->playlist.current, c.plays ? 1 : -1);
        const std::vector<std::string> all{"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"};
        const std::vector<std::string> withoutB{"/m/a.mp3", "/m/c.mp3"};
        EXPECT_EQ(paths(), c.removes ? withoutB : all);
        EXPECT_EQ(windows.form7->isVisible(), c.information);
        EXPECT_EQ(ctx->viewMode, c.library ? ViewLibrary : ViewPlaylist);
        // After a remove, the rows below shift up, so the current row is not checked.
        if (!c.removes) {
            EXPECT_EQ(box()->currentRow(), 1);
        }
    }

    // Below the last row there is no row to act on.
    load({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
    box()->setCurrentRow(2);
    for (int x : {5, 430}) {
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(x, 4));
    }
    EXPECT_EQ(paths().size(), 3u);
    // Both clicks below the rows are ignored: nothing is removed and nothing plays.
    EXPECT_EQ(ctx->playlist.current, -1);
}

TEST_F(PlaylistViewTest, DoubleClickPlaysOutsideZonesAndRepeatsInsideThem) {
    start();
    load({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
    // A double click away from any zone plays its row.
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(100, 1));
    EXPECT_EQ(ctx->playlist.current, 1);
    EXPECT_EQ(paths().size(), 3u);

    load({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(430, 0));
    // The single click removes a. The double click repeats the remove on b, which moved up into
    // row 0, so only c is left.
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(430, 0));
    EXPECT_EQ(paths(), std::vector<std::string>{"/m/c.mp3"});
    EXPECT_EQ(ctx->playlist.current, -1);
}

TEST_F(PlaylistViewTest, MovesShowZoneHintsUnlessOpening) {
    start();
    load({"/m/a.mp3", "/m/b.mp3"});
    const std::pair<int, std::size_t> zones[] = {
        {2, 18}, {300, 19}, {326, 20}, {340, 21}, {436, 22}};
    for (auto [x, slot] : zones) {
        ASSERT_FALSE(message(slot).isEmpty()) << slot;
        // Cleared so that the wait can only succeed on the new hint.
        windows.form1->lblStatus->clear();
        QTest::mouseMove(viewport(), at(x, 1));
        EXPECT_TRUE(test::waitFor([&] { return status() == message(slot); })) << x;
    }
    // While the status reads "Opening ...", moves must not replace it with hints.
    windows.form1->lblStatus->setText("Opening ...");
    for (auto [x, slot] : zones) {
        QTest::mouseMove(viewport(), at(x, 0));
        QTest::mouseMove(viewport(), at(x + 1, 0));
    }
    EXPECT_EQ(status(), "Opening ...");
}

TEST_F(PlaylistViewTest, EmptyListIgnoresClicksAndMoves) {
    start();
    load({"/m/a.mp3"});
    // The list is loaded and then cleared, so the view stays the playlist but holds no rows.
    playlistClear(*ctx);
    ASSERT_EQ(box()->count(), 0);
    windows.form7->hide();
    windows.form1->lblStatus->clear();
    for (int x : {5, 280, 320, 340, 430}) {
        QTest::mouseMove(viewport(), at(x, 0));
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(x, 0));
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(x, 0));
    }
    // A move in row 1 of the empty list must not show a hint either.
    QTest::mouseMove(viewport(), at(6, 1));
    EXPECT_TRUE(paths().empty());
    EXPECT_EQ(ctx->playlist.current, -1);
    EXPECT_EQ(status(), "");
    EXPECT_FALSE(windows.form7->isVisible());
    EXPECT_EQ(ctx->viewMode, ViewPlaylist);
}

// Rows 2 and 3 (c and d) are selected. Deleting the selected rows leaves a, b and e, deleting the
// others leaves c and d, and deleting all leaves none. The editor, the box and the title follow
// the model each time.
TEST_F(PlaylistViewTest, EditorDeletesSelectedOrDeselectedRows) {
    start();
    TForm5& editor = *windows.form5;
    struct Case {
        QAction* command;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {editor.DeleteSelected1, {"/m/a.mp3", "/m/b.mp3", "/m/e.mp3"}},
        {editor.DeleteDeselected1, {"/m/c.mp3", "/m/d.mp3"}},
        {editor.DeleteAll1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command->objectName().toStdString());
        load({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3", "/m/d.mp3", "/m/e.mp3"});
        ASSERT_EQ(editor.windowTitle(), "Playlist - [5] Items");
        editor.files->item(2)->setSelected(true);
        editor.files->item(3)->setSelected(true);
        c.command->trigger();
        EXPECT_EQ(paths(), c.left);
        EXPECT_EQ(editor.files->count(), static_cast<int>(c.left.size()));
        EXPECT_EQ(box()->count(), static_cast<int>(c.left.size()));
        EXPECT_EQ(editor.windowTitle(),
                  QString("Playlist - [%1] Items").arg(static_cast<int>(c.left.size())));
    }

    // Rows stand for their entries even after the list changed behind the editor.
    load({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
    // a is removed behind the editor, so the editor's row 1 is b. Only b is deleted, leaving c.
    playlistRemove(*ctx, 0);
    editor.files->item(1)->setSelected(true);  // b
    editor.DeleteSelected1->trigger();
    EXPECT_EQ(paths(), std::vector<std::string>{"/m/c.mp3"});
}

TEST_F(PlaylistViewTest, EditorSelectionCommandsAndPlay) {
    start();
    TForm5& editor = *windows.form5;
    load({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3", "/m/d.mp3"});
    auto selected = [&] {
        std::vector<int> rows;
        for (int i = 0; i < editor.files->count(); ++i) {
            if (editor.files->item(i)->isSelected()) {
                rows.push_back(i);
            }
        }
        return rows;
    };
    editor.files->item(1)->setSelected(true);
    editor.files->item(3)->setSelected(true);
    // Toggling inverts rows 1 and 3 into rows 0 and 2.
    editor.ToggleSelections1->trigger();
    EXPECT_EQ(selected(), (std::vector<int>{0, 2}));
    editor.SelectAll1->trigger();
    EXPECT_EQ(selected(), (std::vector<int>{0, 1, 2, 3}));
    editor.SelectNone1->trigger();
    EXPECT_TRUE(selected().empty());

    editor.move(100, 100);
    editor.show();
    test::clickOn(editor.Button2);
    EXPECT_TRUE(editor.PopupMenu2->isVisible());
    // The Button2 menu opens level with its button's x.
    EXPECT_EQ(editor.PopupMenu2->x(), editor.x() + editor.Button2->x());
    editor.PopupMenu2->hide();
    test::clickOn(editor.Button3);
    EXPECT_TRUE(editor.PopupMenu3->isVisible());
    // The Button3 menu opens 50 pixels right of its button.
    EXPECT_EQ(editor.PopupMenu3->x(), editor.x() + editor.Button3->x() + 50);
    editor.PopupMenu3->hide();

    // A double-click plays its row, in the playlist view even from the library view.
    toggleView(*ctx, ViewLibrary);
    QPoint row2 = editor.files->visualItemRect(editor.files->item(2)).center();
    // The single click first selects the row, then the double click plays it.
    QTest::mouseClick(editor.files->viewport(), Qt::LeftButton, {}, row2);
    QTest::mouseDClick(editor.files->viewport(), Qt::LeftButton, {}, row2);
    // Playing from the editor switches back to the playlist view.
    EXPECT_EQ(ctx->viewMode, ViewPlaylist);
    EXPECT_EQ(ctx->playlist.current, 2);
}

}  // namespace
}  // namespace brisk
