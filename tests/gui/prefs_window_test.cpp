/*
 * Drives the preferences window of a started player through real clicks, key presses and answered
 * dialogs, then checks what closing it applies to the main window's menu, the skin buttons, the
 * settings and the files on disk. Most tests start the player from the fixture's program folder,
 * some after editing pref.INI with setPref, then show the window with showPrefs, switch tabs with
 * showTab and close with pressEscape. Each of these waits until its effect is visible, so the next
 * assertion sees it. Modal folder and colour dialogs are answered by answerDialog, which must be
 * armed before the click that opens them, because that click does not return until the dialog
 * closes.
 */
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/tform1.h"
#include "prefs/tform2.h"
#include "skin/button_engine.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"
#include "windows/widget_text.h"
#include "windows/window_frame.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;
using test::PlayerTest;

// Answers the next modal dialog of type D from inside its own event loop, once it shows.
template <typename D>
void answerDialog(std::function<void(D&)> answer) {
    // The timer has no parent so it outlives this call, and it keeps polling every 5 ms from
    // whatever event loop is running, including the dialog's own.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            // Stopping before answering keeps a later tick from handing the same dialog to answer
            // a second time while it is still closing.
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        }
    });
    poll->start();
}

class PrefsWindowTest : public PlayerTest {
protected:
    // Deleted skins are moved to a trash under the data home, so pointing it at the test folder
    // puts them in "data/Trash/files" there.
    void SetUp() override { setenv("XDG_DATA_HOME", (dir.path() + "data").c_str(), 1); }
    void TearDown() override {
        PlayerTest::TearDown();
        unsetenv("XDG_DATA_HOME");
    }

    // Replaces one "key=value" line of the shipped pref.INI.
    void setPref(const std::string& line, const std::string& to) {
        std::string ini = test::readText(savedFile("pref.INI"));
        // Only the first occurrence is replaced, and a missing line fails the test with the line's
        // text.
        const std::size_t at = ini.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        ini.replace(at, line.size(), to);
        test::writeText(savedFile("pref.INI"), ini);
    }

    TForm2& prefs() { return *windows.form2; }

    void showPrefs() {
        prefs().show();
        ASSERT_TRUE(test::waitFor([&] { return prefs().isVisible(); }));
    }

    void showTab(QWidget* control) {
        QWidget* page = control;
        // A tab's page sits inside the tab widget's internal stack, so the page is the ancestor
        // whose grandparent is PageControl1.
        while (page->parentWidget() &&
               page->parentWidget()->parentWidget() != prefs().PageControl1) {
            page = page->parentWidget();
        }
        prefs().PageControl1->setCurrentWidget(page);
        ASSERT_TRUE(test::waitFor([&] { return control->isVisible(); }));
    }

    void pressEscape() {
        // Escape closes the window, and the close applies the settings, so the helper waits for it
        // to hide before any check runs.
        QTest::keyClick(prefs().windowHandle(), Qt::Key_Escape);
        ASSERT_TRUE(test::waitFor([&] { return !prefs().isVisible(); }));
    }

    void clickRow(QListWidget* list, int row) {
        QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }

    // A check box takes a click on its box or its text, not on the empty rest of its width.
    void tick(QCheckBox* box) {
        // x = 6 at half the height lands on the box itself, and the state is asserted to flip so a
        // click that misses is reported with the box's name.
        const test::PointerTarget target = test::pointerTarget(box, QPoint(6, box->height() / 2));
        ASSERT_NE(target.window, nullptr);
        const bool before = box->isChecked();
        QTest::mouseClick(target.window, Qt::LeftButton, {}, target.at);
        ASSERT_NE(box->isChecked(), before) << box->objectName().toStdString();
    }

    // The skin button with id 41 stands for the on-screen display and is latched when it is on.
    bool osdLatched() const { return isLatched(ctx->skin, 41); }
};

TEST_F(PrefsWindowTest, ShowingFillsTheFontsKeepingTheFace) {
    startPlayer();
    // A face that is not installed must survive the list being filled, so the box keeps its own
    // text rather than picking a family.
    setTextBytes(prefs().FontFace, "No Such Face");
    showPrefs();
    EXPECT_EQ(prefs().FontFace->count(), QFontDatabase::families().size());
    EXPECT_GT(prefs().FontFace->count(), 0);
    EXPECT_EQ(textBytes(prefs().FontFace), "No Such Face");
    pressEscape();
    // Showing a second time must refill rather than append, or the count would double.
    showPrefs();
    EXPECT_EQ(prefs().FontFace->count(), QFontDatabase::families().size());
}

TEST_F(PrefsWindowTest, ClosingAppliesTheWindowToMenuLatchAndTopmost) {
    setPref("ontop=FALSE", "ontop=TRUE");
    startPlayer();
    TForm1& m = *windows.form1;
    ASSERT_TRUE(m.OnTopwhileplayig1->isChecked());
    ASSERT_TRUE(osdLatched());
    // Stays-on-top is set the way playback sets it; closing without changes must leave it on.
    setStaysOnTop(m, true);  // as while playing

    showPrefs();
    pressEscape();
    EXPECT_TRUE(m.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    showPrefs();
    showTab(prefs().AOnTop);
    tick(prefs().AOnTop);
    tick(prefs().RepMed);
    showTab(prefs().OSDEnabled);
    tick(prefs().OSDEnabled);
    // Index 2 of the channel box maps to the full 5.1 channel menu item checked below.
    prefs().Channels->setCurrentIndex(2);
    pressEscape();

    EXPECT_FALSE(m.OnTopwhileplayig1->isChecked());
    EXPECT_FALSE(m.RepeatMedia1->isChecked());
    EXPECT_FALSE(m.EnableOnScreenDisplay1->isChecked());
    EXPECT_FALSE(osdLatched());
    EXPECT_TRUE(m.Full51Channel1->isChecked());
    EXPECT_FALSE(m.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(PrefsWindowTest, TheLanguageIsLoadedOnCloseOnlyWhenItChanged) {
    std::string english = test::readText(dir.path() + "bin/lang/english.txt");
    std::string other = english;
    // "Brisk Player Preferences" is 24 characters, so the whole title is replaced.
    other.replace(other.find("Brisk Player Preferences"), 24, "Einstellungen");
    test::writeText(dir.path() + "bin/lang/other.txt", other);
    startPlayer();
    ASSERT_EQ(prefs().windowTitle(), "Brisk Player Preferences");
    // The file changes on disk after loading, so a window title that stays unchanged after the
    // next close proves the language was not read again.
    english.replace(english.find("Brisk Player Preferences"), 24, "Changed On Disk");
    test::writeText(dir.path() + "bin/lang/english.txt", english);

    showPrefs();
    pressEscape();
    EXPECT_EQ(prefs().windowTitle(), "Brisk Player Preferences");

    showPrefs();
    showTab(prefs().Languages);
    QList<QListWidgetItem*> found = prefs().Languages->findItems("other", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // Picking another language is the change that makes the close load its file and retitle the
    // window.
    clickRow(prefs().Languages, prefs().Languages->row(found[0]));
    pressEscape();
    EXPECT_EQ(ctx->settings.lang, "other");
    EXPECT_EQ(prefs().windowTitle(), "Einstellungen");
}

TEST_F(PrefsWindowTest, BrowseButtonsFillTheirFolderBoxes) {
    startPlayer();
    const std::string folder = dir.path() + "bin/lang";
    showPrefs();
    // The save folder keeps its text when the dialog is cancelled, while the skin folder is left
    // empty.
    struct Case {
        QPushButton* button;
        QLineEdit* box;
        std::string afterCancel;
    } cases[] = {{prefs().Button1, prefs().SaveFolder, folder},
                 {prefs().Button4, prefs().SkinFolder, ""}};
    for (const Case& c : cases) {
        showTab(c.button);
        QRect shownAt;
        QString title;
        answerDialog<QFileDialog>([&](QFileDialog& d) {
            shownAt = d.frameGeometry();
            title = d.windowTitle();
            d.setDirectory(QString::fromStdString(folder));
            static_cast<QDialog&>(d).accept();
        });
        test::clickOn(c.button);
        EXPECT_EQ(textBytes(c.box), folder);
        EXPECT_EQ(title, "Select a Folder");
        const QRect work = prefs().screen()->availableGeometry();
        // The dialog is centred on the available area's size, not offset by its origin. For
        // example, a width of 1920 and a dialog 800 wide give x = 560.
        EXPECT_EQ(shownAt.x(), work.width() / 2 - shownAt.width() / 2);
        EXPECT_EQ(shownAt.y(), work.height() / 2 - shownAt.height() / 2);

        // A plain lambda is enough here because nothing is read back from the dialog.
        answerDialog<QFileDialog>([](QFileDialog& d) { d.reject(); });
        test::clickOn(c.button);
        EXPECT_EQ(textBytes(c.box), c.afterCancel);
    }
}

TEST_F(PrefsWindowTest, ColourDialogsOpenOnTheirPresetColour) {
    startPlayer();
    showPrefs();
    const QColor red(255, 0, 0);
    const QColor teal(0, 128, 128);
    // The on-screen display's swatches open on their own colour.
    showTab(prefs().OSDFGColour);
    // The on-screen display swatch seeds the dialog from its own colour, so (1, 2, 3) must come
    // back as the preset.
    prefs().OSDFGColour->setColour({1, 2, 3});
    QColor preset;
    answerDialog<QColorDialog>([&](QColorDialog& d) {
        preset = d.currentColor();
        d.setCurrentColor(red);
        static_cast<QDialog&>(d).accept();
    });
    test::clickOn(prefs().OSDFGColour);
    EXPECT_EQ(preset, QColor(1, 2, 3));
    EXPECT_EQ(prefs().OSDFGColour->colour(), (Rgb{255, 0, 0}));

    // The subtitles' swatches open on the colour last chosen in their dialog.
    showTab(prefs().FontColor);
    prefs().FontColor->setColour({9, 9, 9});
    answerDialog<QColorDialog>([&](QColorDialog& d) {
        preset = d.currentColor();
        d.setCurrentColor(teal);
        static_cast<QDialog&>(d).accept();
    });
    test::clickOn(prefs().FontColor);
    // The subtitle swatch's dialog ignores the swatch's 9, 9, 9 and opens on black, the colour
    // before any choice was made.
    EXPECT_EQ(preset, QColor(0, 0, 0));
    EXPECT_EQ(prefs().FontColor->colour(), (Rgb{0, 128, 128}));
    prefs().FontColor->setColour({9, 9, 9});
    answerDialog<QColorDialog>([&](QColorDialog& d) {
        preset = d.currentColor();
        d.reject();
    });
    test::clickOn(prefs().FontColor);
    // After teal was chosen, the dialog opens on teal, and a rejected dialog leaves the swatch at
    // 9, 9, 9.
    EXPECT_EQ(preset, teal);
    EXPECT_EQ(prefs().FontColor->colour(), (Rgb{9, 9, 9}));
}

TEST_F(PrefsWindowTest, SkinsAreAppliedDeletedAndAddedThroughTheButtons) {
    test::installSkin(dir.path(), "blue");
    // The list names "../save", which must be turned down with a report, then default and the
    // installed blue skin.
    test::writeText(savedFile("sk.txt"), "../save\r\ndefault\r\nblue\r\n");
    startPlayer();
    // Only one report comes from startup, and the skin added below must not add another.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("\"../save\""), std::string::npos) << reported[0];
    QListWidget* list = prefs().Skins;
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "blue");

    showPrefs();
    showTab(list);
    // Row 1 is blue; Button7 applies the selected row.
    clickRow(list, 1);
    test::clickOn(prefs().Button7);
    EXPECT_EQ(ctx->settings.skin, "blue");
    EXPECT_EQ(ctx->skin.folder, dir.path() + "bin/skin/blue/");

    // Deleting the current skin goes back to the default one first.
    test::clickOn(prefs().Button6);
    EXPECT_EQ(ctx->settings.skin, "default");
    EXPECT_EQ(ctx->skin.folder, dir.path() + "bin/skin/default/");
    EXPECT_EQ(list->currentRow(), 0);
    ASSERT_EQ(list->count(), 1);
    EXPECT_FALSE(fs::exists(dir.path() + "bin/skin/blue"));
    EXPECT_TRUE(fs::exists(dir.path() + "data/Trash/files/blue/data.INI"));
    EXPECT_TRUE(fs::exists(dir.path() + "bin/skin/default/data.INI"));
    // After the delete, sk.txt holds neither blue nor the dropped "../save" entry, and default is
    // not written.
    EXPECT_EQ(test::readText(savedFile("sk.txt")), "");

    test::clickOn(prefs().Button6);  // on "default": nothing
    EXPECT_TRUE(fs::exists(dir.path() + "bin/skin/default/data.INI"));

    // A skin from elsewhere, chosen with the folder browser.
    const std::string red = dir.path() + "incoming/red";
    fs::create_directories(red);
    // The deleted skin is taken back out of the test trash as a skin folder lying outside the
    // program.
    fs::copy(dir.path() + "data/Trash/files/blue", red);
    answerDialog<QFileDialog>([&](QFileDialog& d) {
        d.setDirectory(QString::fromStdString(red));
        static_cast<QDialog&>(d).accept();
    });
    test::clickOn(prefs().Button4);
    ASSERT_EQ(textBytes(prefs().SkinFolder), red);
    // Button5 copies the folder named in the skin folder box into bin/skin under its last name,
    // lists it, records it and clears the box.
    test::clickOn(prefs().Button5);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "red");
    EXPECT_EQ(textBytes(prefs().SkinFolder), "");
    EXPECT_EQ(test::readText(savedFile("sk.txt")), "red\r\n");
    EXPECT_TRUE(fs::exists(dir.path() + "bin/skin/red/bg1.png"));
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(PrefsWindowTest, VolumeBarsAndOsdButtonShowTheLoadedSettings) {
    const struct {
        const char* osd;
        bool latched;
    } cases[] = {{"enabled=TRUE", true}, {"enabled=FALSE", false}};
    for (const auto& c : cases) {
        // These run again on each pass, so the shipped lines "vol=1000" and "enabled=TRUE" must be
        // present again each time.
        setPref("vol=1000", "vol=300");
        setPref("enabled=TRUE", c.osd);
        startPlayer();
        // The loaded volume of 300 shows on both skin sliders 1 and 17.
        EXPECT_EQ(ctx->skin.sliders[1].value, 300) << c.osd;
        EXPECT_EQ(ctx->skin.sliders[17].value, 300) << c.osd;
        EXPECT_EQ(osdLatched(), c.latched) << c.osd;
        // The menu item switches the display and the button follows.
        windows.form1->EnableOnScreenDisplay1->trigger();
        EXPECT_EQ(osdLatched(), !c.latched) << c.osd;
        EXPECT_EQ(prefs().OSDEnabled->isChecked(), !c.latched) << c.osd;
        // The program folder is rebuilt after the restart so the next pass's setPref finds the
        // shipped lines.
        restartPlayer();
        test::makeProgramFolder(dir.path());
    }
}

TEST_F(PrefsWindowTest, EveryTabCaptionIsShownInFull) {
    startPlayer();
    showPrefs();
    QTabBar* bar = prefs().PageControl1->tabBar();
    ASSERT_EQ(bar->count(), 8);
    QDir().mkpath(BRISK_BUILD_DIR "/screenshots");
    for (int i = 0; i < bar->count(); ++i) {
        prefs().PageControl1->setCurrentIndex(i);
        // The tab caption becomes the file name: lower case, no spaces, '/' turned into '-'. For
        // example, "Audio / Video" gives "audio-video".
        QString name = bar->tabText(i).toLower().remove(' ').replace('/', '-');
        prefs().grab().save(QString(BRISK_BUILD_DIR "/screenshots/prefs-%1.png").arg(name));
        const int textWidth = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
        // A 4-pixel margin over the text's width means the caption is not elided.
        EXPECT_GE(bar->tabRect(i).width(), textWidth + 4) << bar->tabText(i).toStdString();
        EXPECT_LE(bar->tabRect(i).right(), prefs().width()) << bar->tabText(i).toStdString();
    }
    // The tabs at their full size fit: none is squeezed.
    EXPECT_LE(bar->sizeHint().width(), prefs().PageControl1->width());
    // The tab font may not be shrunk below 7 points to make the captions fit.
    EXPECT_GE(bar->font().pointSizeF(), 7);
}

}  // namespace
}  // namespace brisk
