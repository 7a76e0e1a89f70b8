/*
 * Checks the player's small windows through the shared player fixture: the update prompt, the
 * dialog that Play opens on an empty playlist, the notice shown while the library copies, and the
 * popup menu. Tests edit pref.INI before startPlayer, then compare positions, pictures and palette
 * colours against colours read from the loaded skin in ctx. The looping tests do one start per
 * round and call restartPlayer between rounds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <filesystem>

#include "app/tform1.h"
#include "library/library_ops.h"
#include "platform/ini.h"
#include "platform/system.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"
#include "windows/button_label.h"
#include "windows/tform10.h"
#include "windows/tform6.h"
#include "windows/window_frame.h"

namespace brisk {
namespace {

class SmallWindowsTest : public test::PlayerTest {
protected:
    // Rewrites one key of the saved pref.INI by parsing it, writing the key and serializing it
    // back, so the change only takes effect at the next start.
    void editPref(const char* section, const char* key, const std::string& value) {
        const std::string pref = savedFile("pref.INI");
        IniDocument ini = IniDocument::parse(test::readText(pref));
        ini.write(section, key, value);
        test::writeText(pref, ini.serialize());
    }
    // Reads a named colour from the loaded skin, so expectations follow whatever the skin defines.
    QColor skinColour(const char* key) const {
        const Rgb c = ctx->skin.colours.get(key);
        return QColor(c.r, c.g, c.b);
    }
};

TEST_F(SmallWindowsTest, UpdatePromptIsSkinnedAndClosesByEitherCloseButton) {
    // With firsttime FALSE and lastupdate set 30 days back in every round, the prompt must show at
    // each start.
    editPref("general", "firsttime", "FALSE");
    // The values 51 and 53 choose the close button that is clicked: 51 maps to Image1 and anything
    // else to Image3.
    for (int button : {51, 53}) {
        editPref("general", "lastupdate", formatIsoDate(Day{today().value - 30}));
        startPlayer();
        TForm10& prompt = *windows.form10;
        ASSERT_TRUE(prompt.isVisible());
        const QRect screen = screenArea(prompt);
        EXPECT_EQ(prompt.x(), screen.x() + screen.width() / 2 - prompt.width() / 2);
        // The prompt is centred horizontally and sits 50 pixels above the vertical centre.
        EXPECT_EQ(prompt.y(), screen.y() + screen.height() / 2 - prompt.height() / 2 - 50);
        EXPECT_FALSE(prompt.Image->pixmap().isNull());  // bg9.png
        for (ButtonLabel* b : {prompt.Image1, prompt.Image2, prompt.Image3}) {
            EXPECT_FALSE(b->pixmap().isNull()) << b->id();
            EXPECT_TRUE(prompt.rect().contains(b->geometry())) << b->id();
        }
        EXPECT_EQ(prompt.Label1->palette().color(QPalette::WindowText), skinColour("p4text"));
        if (button == 51) {
            // Saves a picture of the first round into the build folder. It checks nothing.
            prompt.grab().save(QStringLiteral(BRISK_BUILD_DIR "/update_prompt.png"));
        }
        test::clickOn(button == 51 ? prompt.Image1 : prompt.Image3);
        EXPECT_FALSE(prompt.isVisible()) << button;
        restartPlayer();
    }
}

// Play with an empty playlist opens the same dialog as the menu's Import Files, whatever view
// shows: cancelled it adds nothing, confirmed it adds and plays the chosen file.
TEST_F(SmallWindowsTest, PlayOnAnEmptyPlaylistOpensTheOpenFilesDialog) {
    std::filesystem::create_directories(dir.path() + "in");
    const std::string chosen = dir.path() + "in/chosen.mp3";
    test::writeText(chosen, "not really audio");
    startPlayer();
    ASSERT_TRUE(ctx->playlist.entries.empty());
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        QString title;
        QString other;  // any other modal window that shows instead
        // Answers the dialog from the event loop it runs, on every tick until it has gone.
        QTimer answer;
        // clickOn blocks while the modal dialog runs, so this handler fires from the dialog's own
        // event loop.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // Any other modal window is recorded and closed so that the click cannot hang. A tick
            // with no modal window just waits for the next one.
            if (!dialog) {
                if (modal) {
                    other = modal->windowTitle();
                    modal->close();
                }
                return;
            }
            title = dialog->windowTitle();
            if (confirm) {
                // Typed, as a user would: a file picked in the list waits for the dialog to
                // have read its folder, which it may not do soon on a loaded machine.
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                // A failing ASSERT here only returns from the lambda, so the dialog stays open
                // until a later tick.
                ASSERT_NE(name, nullptr);
                name->setText(QString::fromStdString(chosen));
                // accept is invoked by name through the meta-object system.
                QMetaObject::invokeMethod(dialog, "accept");
            } else {
                dialog->reject();
            }
        });
        // Ticks every 10 ms until the dialog is answered and gone.
        answer.start(10);
        test::clickOn(windows.form1->Image1);  // play
        answer.stop();
        EXPECT_TRUE(other.isEmpty()) << other.toStdString();
        EXPECT_EQ(title, QStringLiteral("Import Files"));
        // The same playlist carries across both rounds: the cancelled round leaves it empty and
        // the confirmed round adds one entry.
        ASSERT_EQ(ctx->playlist.entries.size(), confirm ? 1u : 0u);
    }
    // Index 0 is only valid because the last round confirmed. The entry must hold the typed path
    // unchanged.
    EXPECT_EQ(ctx->playlist.entries[0].path, chosen);
    EXPECT_EQ(ctx->viewMode, ViewPlaylist);
}

TEST_F(SmallWindowsTest, LoadingNoticeIsSkinnedWhileTheLibraryCopies) {
    std::filesystem::create_directories(dir.path() + "in");
    test::writeText(dir.path() + "in/a.mp3", "data");
    startPlayer();
    TForm6& notice = *windows.form6;
    // Adding a file starts a copy, and the notice must be up while the copy runs.
    addToLibrary(*ctx, dir.path() + "in/a.mp3");
    ASSERT_TRUE(notice.isVisible());
    EXPECT_FALSE(notice.Image->pixmap().isNull());  // bg10.png
    EXPECT_EQ(notice.Label1->palette().color(QPalette::WindowText), skinColour("p5text"));
    const QRect screen = screenArea(notice);
    // The notice is centred exactly on the screen area, without the update prompt's 50-pixel lift.
    EXPECT_EQ(notice.pos(), QPoint(screen.x() + (screen.width() - notice.width()) / 2,
                                   screen.y() + (screen.height() - notice.height()) / 2));
    // Polls until no copies remain, after which the notice must be hidden.
    ASSERT_TRUE(test::waitFor([&] { return ctx->libraryCopiesPending == 0; }));
    EXPECT_FALSE(notice.isVisible());
}

// The popup menus open in the skin's colours, not the desktop's.
TEST_F(SmallWindowsTest, PopupMenusTakeTheSkinsColours) {
    startPlayer();
    QMenu& menu = *windows.form1->PopupMenu;
    // popup does not block, so the test waits until the menu is visible.
    menu.popup(windows.form1->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(test::waitFor([&] { return menu.isVisible(); }));
    EXPECT_EQ(menu.palette().color(QPalette::Window), skinColour("plefill"));
    EXPECT_EQ(menu.palette().color(QPalette::Highlight), skinColour("plsfill"));
    const QImage shot = menu.grab().toImage();
    shot.save(QStringLiteral(BRISK_BUILD_DIR "/popup_menu.png"));
    // A pixel 6 from the right edge at mid height is taken as background. Its lightness must be
    // within 24 of plefill, which leaves room for style shading.
    const QColor blank = shot.pixelColor(shot.width() - 6, shot.height() / 2);
    const QColor fill = skinColour("plefill");
    EXPECT_LT(std::abs(blank.lightness() - fill.lightness()), 24)
        << blank.name().toStdString() << " " << fill.name().toStdString();
    menu.close();
}

}  // namespace
}  // namespace brisk
