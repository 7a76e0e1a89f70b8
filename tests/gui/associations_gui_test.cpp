/*
 * Points the user's XDG config and data folders into the test's temporary folder, starts the
 * player and opens the preferences on the file associations list. Each test ticks boxes or presses
 * the select buttons, then closes and reshows the window, which is when the choices are applied.
 * The effects are read back from the saved "fa.dat" records, from the defaults in "mimeapps.list"
 * and from the desktop file in the data folder.
 */
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <optional>

#include "platform/desktop_files.h"
#include "prefs/association_records.h"
#include "prefs/associations.h"
#include "prefs/tform2.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"
#include "types/settings.h"

namespace brisk {
namespace {

// The player with the user's XDG folders in its temporary folder.
class AssociationsWindow : public test::PlayerTest {
protected:
    // Both variables are set before startPlayer, so the player starts with the temporary folders
    // in place.
    void SetUp() override {
        configHome = dir.path() + "config/";
        dataHome = dir.path() + "data/";
        config.emplace("XDG_CONFIG_HOME", configHome.c_str());
        data.emplace("XDG_DATA_HOME", dataHome.c_str());
        startPlayer();
        TForm2& prefs = *windows.form2;
        prefs.show();
        // The list's grandparent is the tab page, so this switches the tab control to the
        // associations page.
        prefs.PageControl1->setCurrentWidget(prefs.FileAss->parentWidget()->parentWidget());
        ASSERT_TRUE(test::waitFor([&] { return prefs.FileAss->isVisible(); }));
    }

    // The variables are reset only after the player's own teardown, so the player still has the
    // temporary folders while it ends.
    void TearDown() override {
        PlayerTest::TearDown();
        config.reset();
        data.reset();
    }

    // Clicks an item's tick box.
    void clickTick(int row) {
        QListWidget* list = windows.form2->FileAss;
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        // The option is built the way an item with a tick box and text is drawn, so the style
        // gives the tick box's rectangle where it is painted in this row.
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualItemRect(item);
        option.features |=
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = item->text();
        const QRect box =
            list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        // The state before the click is kept so that a click that misses the box fails here, with
        // the row named.
        const Qt::CheckState before = item->checkState();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        ASSERT_NE(item->checkState(), before) << "row " << row;
    }

    // With no mimeapps.list yet, empty text is passed, so every extension has no default
    // (nullopt).
    std::optional<std::string> defaultFor(std::string_view ext) const {
        const std::string path = configHome + "mimeapps.list";
        return defaultApplication(test::exists(path) ? test::readText(path) : "",
                                  extensionMimeType(ext));
    }

    int64_t records() const {
        AssociationFile file;
        // open is expected to return nothing false-like; a failure to open "fa.dat" fails the
        // test.
        EXPECT_FALSE(file.open(savedFile("fa.dat")));
        return file.count();
    }

    void closeAndShow() {
        windows.form2->close();
        windows.form2->show();
    }

    std::string configHome, dataHome;
    std::optional<test::ScopedVariable> config, data;
};

// Row 0 ends as it started, so only row 10's change is applied: one record, and no default for
// mp3.
TEST_F(AssociationsWindow, TickAndUntickBeforeClosingChangesNothing) {
    clickTick(0);
    clickTick(0);
    clickTick(10);
    closeAndShow();
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(defaultFor("mp3"), std::nullopt);
    EXPECT_EQ(defaultFor("avi"), "brisk-player.desktop");
    EXPECT_TRUE(test::exists(dataHome + "applications/brisk-player.desktop"));
}

TEST_F(AssociationsWindow, SelectAllTakesEveryTypeAndSelectNoneGivesThemBack) {
    // mp4 already belongs to another application, so select none must hand it back rather than
    // clear it.
    test::writeText(configHome + "mimeapps.list",
                    "[Default Applications]\nvideo/mp4=other.desktop\n");
    test::clickOn(windows.form2->Button2);
    closeAndShow();
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_EQ(records(), 32);
    for (std::string_view ext : kFileAssExtensions) {
        EXPECT_EQ(defaultFor(ext), "brisk-player.desktop") << ext;
    }
    test::clickOn(windows.form2->Button3);
    closeAndShow();
    EXPECT_EQ(records(), 32);
    for (std::string_view ext : kFileAssExtensions) {
        // Both mp4 and m4v are expected back on the earlier entry.
        EXPECT_EQ(defaultFor(ext), ext == "mp4" || ext == "m4v"
                                       ? std::optional<std::string>("other.desktop")
                                       : std::nullopt)
            << ext;
    }
    // Showing and closing without a change applies nothing.
    std::remove((configHome + "mimeapps.list").c_str());
    closeAndShow();
    EXPECT_FALSE(test::exists(configHome + "mimeapps.list"));
}

}  // namespace
}  // namespace brisk
