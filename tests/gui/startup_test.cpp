/*
 * Covers player start-up and settings persistence through the shared player fixture: creating the
 * windows and their sizes, loading pref.INI and sk.txt into the menus and the preferences window,
 * the update reminder, and saving on Command::SaveSettingsAndClose. Tests usually edit pref.INI
 * with editPref, then call createPlayer, showPlayer or startPlayer, and read reported for start-up
 * messages and alerted for save failures. showAndLook shows one window, waits until it is exposed,
 * and returns its size, whether its visible children stay inside it, and whether its picture has
 * more than one colour. The settings-table test changes one setting per step and checks that
 * gathering after applying returns exactly what was applied.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFontDatabase>
#include <QWindow>
#include <filesystem>
#include <span>
#include <type_traits>
#include <variant>

#include "app/dispatcher.h"
#include "app/settings_controls.h"
#include "platform/data_folder.h"
#include "platform/ini.h"
#include "platform/system.h"
#include "platform/text.h"
#include "prefs/language.h"
#include "prefs/tform2.h"
#include "tests/support/player_fixture.h"
#include "video/tform4.h"
#include "windows/tform10.h"
#include "windows/tform9.h"

namespace brisk {
namespace {

class StartupTest : public test::PlayerTest {
protected:
    // The saved settings file, edited before a start and read back after a save.
    std::string pref() const { return savedFile("pref.INI"); }
    void editPref(const char* section, const char* key, const std::string& value) {
        IniDocument ini = IniDocument::parse(test::readText(pref()));
        ini.write(section, key, value);
        test::writeText(pref(), ini.serialize());
    }
    IniDocument savedPref() const { return IniDocument::parse(test::readText(pref())); }
};

TEST_F(StartupTest, CreatesTheFourteenWindowsInOrderAllHidden) {
    createPlayer();
    auto all = windows.all();
    // windows.all() is indexed 0 to 13, and the object names run TForm1 to TForm14 in that same
    // order.
    for (int i = 0; i < 14; ++i) {
        QWidget* w = all[static_cast<std::size_t>(i)];
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QString("TForm%1").arg(i + 1));
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(ctx->viewMode, ViewNone);
    // ratings.dat is created and kept open
    EXPECT_TRUE(ctx->ratings.isOpen());
    EXPECT_TRUE(test::exists(dir.path() + "bin/save/ratings.dat"));
    // initial menu checks: all but ResizeFormforVideo1
    for (QAction* a : windows.form1->mirroredItems()) {
        EXPECT_EQ(a->isChecked(), a != windows.form1->ResizeFormforVideo1)
            << a->objectName().toStdString();
    }
}

// What the shown window looks like: its size, whether every control it shows lies inside it,
// and whether its picture is more than one colour.
struct ShownWindow {
    QSize size;
    // Starts true and is cleared by the first visible child found outside the window.
    bool controlsInside = true;
    // Starts false and is set by the first pixel that differs from pixel (0, 0).
    bool varied = false;
};

ShownWindow showAndLook(QWidget* w) {
    w->show();
    // Waits until the window has a native window and it is exposed, so the size and the grab
    // reflect a window that is really shown.
    EXPECT_TRUE(test::waitFor([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
    ShownWindow seen{w->size()};
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Maps each child's origin into w's coordinates, so nested controls are measured against
        // the top-level rectangle.
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        // Hidden controls and separate windows are skipped. Each offender adds a failure naming it
        // and its rectangle.
        if (c->isVisible() && !c->isWindow() && !w->rect().contains(r)) {
            seen.controlsInside = false;
            ADD_FAILURE() << c->objectName().toStdString() << " at " << r.x() << "," << r.y() << " "
                          << r.width() << "x" << r.height() << " leaves the window";
        }
    }
    const QImage shot = w->grab().toImage();
    // Both loops stop at the first differing pixel, so only a one-colour picture is scanned in
    // full.
    for (int y = 0; y < shot.height() && !seen.varied; ++y) {
        for (int x = 0; x < shot.width() && !seen.varied; ++x) {
            seen.varied = shot.pixel(x, y) != shot.pixel(0, 0);
        }
    }
    return seen;
}

// Each window as it comes up, at its size with its controls inside it; all but the separate
// video window, which shows the engine's colour key until the engine draws, show a picture.
TEST_F(StartupTest, EveryWindowShowsAtItsSizeWithItsControlsInside) {
    startPlayer();
    ASSERT_TRUE(reported.empty()) << reported.front();
    EXPECT_TRUE(windows.form1->windowFlags() & Qt::FramelessWindowHint);
    // Expected sizes in the order of windows.all(), TForm1 first.
    const QSize sizes[14] = {{480, 160}, {522, 351}, {287, 337}, {544, 375}, {241, 341},
                             {115, 63},  {337, 357}, {312, 321}, {375, 185}, {321, 144},
                             {287, 111}, {309, 195}, {454, 184}, {293, 158}};
    auto all = windows.all();
    for (std::size_t i = 0; i < all.size(); ++i) {
        QWidget* w = all[i];
        if (w == windows.form9) {
            continue;  // the wizard's own test below
        }
        SCOPED_TRACE(w->objectName().toStdString());
        const ShownWindow seen = showAndLook(w);
        EXPECT_EQ(seen.size, sizes[i]);
        EXPECT_TRUE(seen.controlsInside);
        // Every window except form4 must show more than one colour.
        EXPECT_EQ(seen.varied, w != windows.form4);
        // form1 stays shown, and every other window is hidden again after its check.
        if (w != windows.form1) {
            w->hide();
        }
    }
    EXPECT_EQ(windows.form4->grab().toImage().pixelColor(0, 0), QColor(0x10, 0x10, 0x10));
}

// The skin's wizard buttons are 64 px wide: their row must stay inside the window.
TEST_F(StartupTest, WizardShowsItsButtonsInsideTheWindow) {
    startPlayer();
    const ShownWindow seen = showAndLook(windows.form9);
    EXPECT_EQ(seen.size, QSize(375, 185));
    EXPECT_TRUE(seen.controlsInside);
    EXPECT_TRUE(seen.varied);
}

TEST_F(StartupTest, FirstShowLoadsSettingsIntoTheControlsOnlyOnce) {
    editPref("fileass", "avi", "TRUE");
    editPref("general", "rep", "FALSE");
    editPref("general", "firsttime", "FALSE");
    editPref("general", "lastupdate", formatIsoDate(today()));
    editPref("general", "vol", "250");
    editPref("audiovideo", "chls", "1");
    editPref("audiovideo", "apctrt", "2");
    editPref("audiovideo", "resizewin", "TRUE");
    editPref("osd", "bgcolour", "0080FF");
    editPref("osd", "fontface", "Some Subtitle Face");
    // sk.txt lists blue and green while only green is installed. The Skins list must still show
    // three rows, with default first and green selected at row 2.
    test::writeText(dir.path() + "bin/save/sk.txt", "blue\r\ngreen\r\n");
    editPref("general", "skin", "green");
    test::installSkin(dir.path(), "green");
    createPlayer();
    EXPECT_EQ(ctx->settings.skin, "green");  // early read
    showPlayer();
    ASSERT_TRUE(reported.empty()) << reported.front();
    TForm1& m = *windows.form1;
    TForm2& p = *windows.form2;
    // Row 10 of FileAss is avi, the only association set to TRUE, and row 0 stays unchecked.
    EXPECT_EQ(p.FileAss->item(10)->text(), "avi");
    EXPECT_EQ(p.FileAss->item(10)->checkState(), Qt::Checked);
    EXPECT_EQ(p.FileAss->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(ctx->volume, 250);
    EXPECT_FALSE(m.RepeatMedia1->isChecked());
    EXPECT_FALSE(p.RepMed->isChecked());
    EXPECT_TRUE(p.RemPL->isChecked());
    // chls 1 selects Channels index 1 and checks the four-channel surround item instead of stereo.
    EXPECT_EQ(p.Channels->currentIndex(), 1);
    EXPECT_TRUE(m.N4ChannelsSurround1->isChecked());
    EXPECT_FALSE(m.N2ChannelsStereo1->isChecked());
    // apctrt 2 checks Force1691, and resizewin TRUE checks ResizeFormforVideo1.
    EXPECT_TRUE(m.Force1691->isChecked());
    EXPECT_TRUE(m.ResizeFormforVideo1->isChecked());
    // 0080FF is read as the hex bytes 00, 80 and FF, that is red 0, green 128, blue 255.
    EXPECT_EQ(p.OSDBGColour->colour(), (Rgb{0, 128, 255}));
    EXPECT_EQ(p.FontFace->currentText(), "Some Subtitle Face");
    EXPECT_EQ(p.OSDFonts->currentIndex(), -1);  // not a system font
    EXPECT_GT(p.OSDFonts->count(), 0);
    ASSERT_EQ(p.Skins->count(), 3);
    EXPECT_EQ(p.Skins->item(0)->text(), "default");
    EXPECT_EQ(p.Skins->currentRow(), 2);
    EXPECT_EQ(p.Languages->currentItem()->text(), "english");
    EXPECT_EQ(windows.form1->PopupMenu->actions().size() > 10, true);

    // Showing again after a hide neither reloads nor reminds again.
    editPref("general", "vol", "900");
    // Hiding turns drops off, and showing again turns them back on.
    m.hide();
    EXPECT_FALSE(m.acceptDrops());
    m.show();
    EXPECT_TRUE(m.acceptDrops());
    // The volume edited to 900 after the first show is not read, so the settings load happens
    // once.
    EXPECT_EQ(ctx->volume, 250);
    EXPECT_FALSE(windows.form10->isVisible());
}

TEST_F(StartupTest, FirstRunRecordsTheDayAndSavesEverythingOnExit) {
    startPlayer();
    EXPECT_FALSE(windows.form10->isVisible());  // no prompt on the first run
    // Afterwards sk.txt holds only the added row, so the default row is not written to it.
    windows.form2->Skins->addItem("added skin");
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    EXPECT_TRUE(alerted.empty());
    EXPECT_FALSE(windows.form1->isVisible());
    // Closing through this command sets stopOnPurpose.
    EXPECT_TRUE(ctx->settings.stopOnPurpose);
    IniDocument saved = savedPref();
    // A first run saves firsttime FALSE and stamps lastupdate with today.
    EXPECT_EQ(saved.value("general", "firsttime"), "FALSE");
    EXPECT_EQ(saved.value("general", "lastupdate"), formatIsoDate(today()));
    EXPECT_EQ(saved.value("general", "skin"), "default");
    EXPECT_EQ(test::readText(dir.path() + "bin/save/sk.txt"), "added skin\r\n");
}

TEST_F(StartupTest, ReminderPromptsAfterThirtyDays) {
    // At 29 days the prompt stays hidden and lastupdate is unchanged. At 30 the prompt shows and
    // lastupdate moves to today.
    for (int age : {29, 30}) {
        editPref("general", "firsttime", "FALSE");
        editPref("general", "lastupdate", formatIsoDate(Day{today().value - age}));
        startPlayer();
        EXPECT_EQ(windows.form10->isVisible(), age == 30) << age;
        EXPECT_EQ(ctx->system.lastUpdate, age == 30 ? today() : Day{today().value - age});
        restartPlayer();
    }
}

TEST_F(StartupTest, BadValueIsReportedOnceAndTheOtherSettingsSurviveTheExit) {
    // Values unlike every default, so a key that was not loaded shows in the saved file.
    editPref("fileass", "wav", "TRUE");
    // The expectations below want this value reported, quoted, with the volume left at 1000.
    editPref("general", "vol", "99999999999");
    editPref("general", "firsttime", "FALSE");
    editPref("general", "lastupdate", formatIsoDate(today()));
    editPref("general", "minft", "FALSE");
    for (const char* key : {"rem", "clear", "rep", "ontop", "min"}) {
        editPref("general", key, "FALSE");
    }
    editPref("general", "defsave", "/home/u/Shots");
    // chls 77 gives no report of its own, yet it loads as the 5.1 item and is saved back as 2.
    editPref("audiovideo", "chls", "77");
    editPref("audiovideo", "apctrt", "3");
    editPref("audiovideo", "remvol", "FALSE");
    editPref("audiovideo", "resizewin", "TRUE");
    editPref("osd", "enabled", "FALSE");
    editPref("osd", "fontface", "Some Subtitle Face");
    editPref("osd", "fontsize", "31");
    editPref("osd", "fgcolour", "123456");
    editPref("osd", "bgcolour", "ABCDEF");
    editPref("osd", "boldfont", "FALSE");
    editPref("osd", "borderthick", "7");
    editPref("osd", "fontcolor", "FEDCBA");
    editPref("osd", "bordercolor", "0A0B0C");
    // The file text before start. On save, only the vol and chls lines are expected to differ from
    // it.
    const std::string before = test::readText(pref());
    startPlayer();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("'99999999999'"), std::string::npos) << reported[0];
    EXPECT_NE(reported[0].find("\"vol\""), std::string::npos) << reported[0];
    EXPECT_EQ(ctx->volume, 1000);  // the bad key keeps its default
    EXPECT_FALSE(windows.form1->OnTopwhileplayig1->isChecked());
    EXPECT_TRUE(windows.form1->Full51Channel1->isChecked());
    EXPECT_TRUE(windows.form1->isVisible());

    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    ASSERT_TRUE(alerted.empty()) << alerted.front();
    std::string expected = before;
    // vol=99999999999 is 15 characters and chls=77 is 7, so each replace swaps exactly that key
    // line, and the rest must come back byte for byte.
    expected.replace(expected.find("vol=99999999999"), 15, "vol=1000");
    expected.replace(expected.find("chls=77"), 7, "chls=2");
    EXPECT_EQ(test::readText(pref()), expected);
}

TEST_F(StartupTest, EmptyLanguageAndSkinStartInEnglishWithTheDefaultSkin) {
    // Empty values fall back to english and to the default skin at row 0, and the save then writes
    // those names.
    editPref("general", "lang", "");
    editPref("general", "skin", "");
    startPlayer();
    EXPECT_TRUE(reported.empty()) << reported.front();
    ASSERT_NE(windows.form2->Languages->currentItem(), nullptr);
    EXPECT_EQ(windows.form2->Languages->currentItem()->text(), "english");
    EXPECT_EQ(windows.form2->Skins->currentRow(), 0);
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    EXPECT_EQ(savedPref().value("general", "lang"), "english");
    EXPECT_EQ(savedPref().value("general", "skin"), "default");
}

TEST_F(StartupTest, ReadOnlySettingsFileIsLeftAndTheUserToldOnce) {
    const std::string before = test::readText(pref());
    ::chmod(pref().c_str(), 0444);
    // pref.INI was made read-only for everyone. Its text and its mode must survive the save.
    startPlayer();
    windows.form1->RepeatMedia1->trigger();
    windows.form2->Skins->addItem("added skin");
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    // One alert names pref.INI, while sk.txt is still written.
    ASSERT_EQ(alerted.size(), 1u);
    EXPECT_NE(alerted[0].find("pref.INI"), std::string::npos) << alerted[0];
    EXPECT_EQ(test::readText(pref()), before);
    EXPECT_EQ(std::filesystem::status(pref()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                  std::filesystem::perms::others_read);
    // The files that may be written are.
    EXPECT_EQ(test::readText(dir.path() + "bin/save/sk.txt"), "added skin\r\n");
}

TEST_F(StartupTest, StartRemovesTheTemporariesOfAnInterruptedSave) {
    const std::string save = dir.path() + "bin/save/";
    // Names of the form name, then .tmp, digits, a dash and digits are removed by createPlayer.
    // notes.tmp does not match that form and is kept.
    test::writeText(save + "pref.INI.tmp99999999-3141", test::readText(pref()));
    test::writeText(save + "pl.txt.tmp99999999-27", "/m/a.mp3\r\n");
    test::writeText(save + "notes.tmp", "mine");
    createPlayer();
    EXPECT_FALSE(test::exists(save + "pref.INI.tmp99999999-3141"));
    EXPECT_FALSE(test::exists(save + "pl.txt.tmp99999999-27"));
    EXPECT_EQ(test::readText(save + "notes.tmp"), "mine");
}

TEST_F(StartupTest, GarbageOrMissingFilesAreReportedAndTheProgramRuns) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
        const char* inMessage;
    };
    const Case cases[] = {
        {"binary pref.INI",
         [](const std::string& f) {
             // The explicit length of 10 keeps the embedded zero byte, which a plain literal would
             // stop at.
             test::writeText(f + "bin/save/pref.INI", std::string("\x00\xff\x89PNG\r\n=\x01", 10));
         },
         "lastupdate"},
        {"missing pref.INI",
         [](const std::string& f) { std::filesystem::remove(f + "bin/save/pref.INI"); },
         "lastupdate"},
        {"missing sk.txt",
         [](const std::string& f) { std::filesystem::remove(f + "bin/save/sk.txt"); }, "sk.txt"},
        {"missing language",
         [](const std::string& f) { std::filesystem::remove(f + "bin/lang/english.txt"); },
         "english.txt"},
    };
    for (const Case& c : cases) {
        // Rebuilds the program folder so each case starts from undamaged files.
        test::makeProgramFolder(dir.path());
        c.damage(dir.path());
        reported.clear();
        startPlayer();
        ASSERT_EQ(reported.size(), 1u) << c.name;
        EXPECT_NE(reported[0].find(c.inMessage), std::string::npos)
            << c.name << ": " << reported[0];
        // Saving afterwards writes a complete, clean file.
        dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
        EXPECT_TRUE(alerted.empty()) << c.name;
        // Even when pref.INI began binary or missing, the saved file must contain osd/bordercolor.
        EXPECT_EQ(savedPref().value("osd", "bordercolor").has_value(), true) << c.name;
        restartPlayer();
    }
}

TEST_F(StartupTest, UnwritableSaveFolderAtExitIsReportedWithoutCrash) {
    startPlayer();
    // The save folder is replaced by a plain file of the same name, so writing both pref.INI and
    // sk.txt fails, and one alert must name both.
    std::filesystem::remove_all(dir.path() + "bin/save");
    test::writeText(dir.path() + "bin/save", "a file where the folder was");
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    ASSERT_EQ(alerted.size(), 1u);
    EXPECT_NE(alerted[0].find("pref.INI"), std::string::npos);
    EXPECT_NE(alerted[0].find("sk.txt"), std::string::npos);
    EXPECT_FALSE(windows.form1->isVisible());
}

// A program installed for every user whose data folder cannot be made: said at start, and
// nothing goes into the program folder instead.
TEST_F(StartupTest, AUserDataFolderThatCannotBeMadeIsReportedAndTheProgramFolderKept) {
    // With the marker present, user data is expected under XDG_DATA_HOME in brisk-player.
    test::writeText(dir.path() + kSystemWideMarker, "");
    test::TempFolder home;
    // A plain file named blocked makes blocked/data impossible to create. The report must name
    // that path and the system's error text.
    test::writeText(home.path() + "blocked", "a file where the folder belongs");
    test::ScopedVariable xdg("XDG_DATA_HOME", (home.path() + "blocked/data").c_str());
    const std::string before = test::readText(pref());
    startPlayer();
    ASSERT_FALSE(reported.empty());
    EXPECT_NE(reported[0].find(home.path() + "blocked/data/brisk-player/"), std::string::npos)
        << reported[0];
    EXPECT_NE(reported[0].find("Not a directory"), std::string::npos) << reported[0];
    windows.form1->RepeatMedia1->trigger();
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    EXPECT_EQ(alerted.size(), 1u);
    // Nothing lands in the program folder: pref.INI is unchanged and no ratings.dat appears there.
    EXPECT_EQ(test::readText(pref()), before);
    EXPECT_FALSE(test::exists(dir.path() + "bin/save/ratings.dat"));
    EXPECT_EQ(test::readText(home.path() + "blocked"), "a file where the folder belongs");
}

TEST_F(StartupTest, MenuChecksAndPreferencesStayInStep) {
    startPlayer();
    TForm1& m = *windows.form1;
    TForm2& p = *windows.form2;
    // Triggering the menu item flips the preferences checkbox at once.
    bool before = m.RepeatMedia1->isChecked();
    m.RepeatMedia1->trigger();
    EXPECT_EQ(p.RepMed->isChecked(), !before);
    m.Force1->trigger();
    // Force1 maps to AspectRatio index 3, which is saved as apctrt 3.
    EXPECT_EQ(p.AspectRatio->currentIndex(), 3);

    p.show();
    p.AOnTop->setChecked(!m.OnTopwhileplayig1->isChecked());
    p.Channels->setCurrentIndex(2);
    p.ResizeWindow->setChecked(true);
    // Changes made in the preferences window reach the menu when it closes. Channels index 2
    // checks Full51Channel1 and saves chls as 2.
    p.close();
    EXPECT_EQ(m.OnTopwhileplayig1->isChecked(), p.AOnTop->isChecked());
    EXPECT_TRUE(m.Full51Channel1->isChecked());
    EXPECT_TRUE(m.ResizeFormforVideo1->isChecked());

    // Menu values are what the file gets.
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    IniDocument saved = savedPref();
    EXPECT_EQ(saved.value("general", "rep"), before ? "FALSE" : "TRUE");
    EXPECT_EQ(saved.value("audiovideo", "chls"), "2");
    EXPECT_EQ(saved.value("audiovideo", "apctrt"), "3");
}

TEST_F(StartupTest, SubtitleFontWinsTheSharedKeysAndBothFontsShowIt) {
    QStringList families = QFontDatabase::families();
    // Two installed families are needed to tell the two font controls apart.
    ASSERT_GE(families.size(), 2);
    startPlayer();
    windows.form2->OSDFonts->setCurrentText(families[0]);
    windows.form2->FontFace->setCurrentText(families[1]);
    windows.form2->OSDFontSize->setValue(40);
    windows.form2->FontSize->setValue(18);
    // Both font controls share the osd keys, and the values from FontFace and FontSize are the
    // ones saved.
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    EXPECT_EQ(savedPref().value("osd", "fontface"), families[1].toStdString());
    EXPECT_EQ(savedPref().value("osd", "fontsize"), "18");
    restartPlayer();
    // After the restart, both font boxes show the saved face and the size box shows 18.
    startPlayer();
    EXPECT_EQ(windows.form2->OSDFonts->currentText(), families[1]);
    EXPECT_EQ(windows.form2->FontFace->currentText(), families[1]);
    EXPECT_EQ(windows.form2->OSDFontSize->value(), 18);
}

// Every setting has a store of its own: a value put into one setting's store comes back from
// it, and no other setting changes.
TEST_F(StartupTest, EachSettingHasAStoreOfItsOwn) {
    const QStringList families = QFontDatabase::families();
    ASSERT_GE(families.size(), 2);
    startPlayer();
    // Each entry gives a setting's section, key, range and field.
    const std::span<const SettingEntry> table = settingsTable();
    SettingsValues current = gatherSettings(*ctx, windows);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SettingEntry& e = table[i];
        SettingsRead read;
        // Starts from the current values and marks only entry i as loaded, so applying should
        // change that one setting alone.
        read.values = current;
        read.entryLoaded.assign(table.size(), false);
        read.entryLoaded[i] = true;
        // The field is a member pointer held in a variant, and the visitor changes it in a way
        // that suits its type. A string becomes a font family different from its current value, so
        // a font list can hold it.
        std::visit(
            [&](auto field) {
                auto& value = read.values.*field;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>) {
                    value = !value;
                } else if constexpr (std::is_same_v<T, int>) {
                    // Ints step up by one and wrap from hi to lo, so they stay in range: with
                    // range 0 to 2, the value 2 becomes 0.
                    value = value == e.range.hi ? e.range.lo : value + 1;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    // A font name, so that a list of fonts has it.
                    value = bytesOf(families[bytesOf(families[0]) == value ? 1 : 0]);
                } else if constexpr (std::is_same_v<T, Rgb>) {
                    // XOR with a non-zero mask always changes the green byte.
                    value.g = static_cast<uint8_t>(value.g ^ 0x5A);
                } else if constexpr (std::is_same_v<T, std::optional<Day>>) {
                    // A missing day becomes yesterday, and a present one moves back one day.
                    value = Day{value.value_or(today()).value - 1};
                } else {
                    // Any other type is indexed, and its first element is flipped.
                    value[0] = !value[0];
                }
            },
            e.field);
        applyLoadedSettings(*ctx, windows, read);
        // current carries into the next step, so a change that leaks into another setting also
        // fails the later comparisons.
        current = gatherSettings(*ctx, windows);
        EXPECT_TRUE(current == read.values) << e.section << "/" << e.key;
    }
}

TEST_F(StartupTest, ShortLanguageFileChangesOnlyItsEntries) {
    createPlayer();
    std::string text;
    // Twenty CRLF lines, where entry 0 carries two trailing spaces.
    for (int i = 0; i < 20; ++i) {
        text += "entry " + std::to_string(i) + (i == 0 ? "  " : "") + "\r\n";
    }
    test::writeText(dir.path() + "bin/lang/short.txt", text);
    QString hint21 = windows.form1->RepeatMedia1->text();
    ctx->settings.lang = "short";
    LoadLanguage(*ctx);
    EXPECT_TRUE(reported.empty());
    // messages[0] is expected to take the file's last line, and messages[1] to be empty.
    EXPECT_EQ(ctx->messages[0], "entry 19");
    EXPECT_EQ(ctx->messages[1], "");
    EXPECT_EQ(windows.form1->ImportFiles1->toolTip(), "entry 13");
    EXPECT_EQ(windows.form1->RepeatMedia1->text(), hint21);  // entry 26 not in the file
    ctx->settings.lang = "english";
    // Switching back to english restores the entries the short file left alone.
    LoadLanguage(*ctx);
    EXPECT_EQ(windows.form1->RepeatMedia1->text(), "Repeat Media");
    EXPECT_EQ(windows.form2->windowTitle(), "Brisk Player Preferences");
}

}  // namespace
}  // namespace brisk
