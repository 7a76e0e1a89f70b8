#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScreen>

#include "app/settings_controls.h"
#include "app/tform1.h"
#include "engine/command_line.h"
#include "platform/ini.h"
#include "prefs/tform2.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"
#include "windows/button_label.h"
#include "windows/tform9.h"

namespace brisk {
namespace {

// The player on a folder whose settings open the wizard at the first show.
class StartupWizardTest : public test::PlayerTest {
protected:
    void SetUp() override {
        const std::string pref = savedFile("pref.INI");
        IniDocument ini = IniDocument::parse(test::readText(pref));
        ini.write("general", "wiz", "TRUE");
        test::writeText(pref, ini.serialize());
        startPlayer();
        ASSERT_TRUE(test::waitFor([&] { return wizard().isVisible(); }));
    }
    TForm9& wizard() const { return *windows.form9; }
    TForm1& menu() const { return *windows.form1; }

    // Next through the pages by real clicks, up to the given page.
    void clickNextTo(int page) {
        while (wizard().page() < page) {
            const int before = wizard().page();
            test::clickOn(wizard().Image2);
            ASSERT_EQ(wizard().page(), before + 1);
        }
    }
    void clickClose(QWidget* button) {
        test::clickOn(button);
        ASSERT_TRUE(test::waitFor([&] { return !wizard().isVisible(); }));
    }
};

// Every page shows alone with the shared controls on it; next is replaced by finish on the
// last page, and both ends stop.
TEST_F(StartupWizardTest, PagesCarryTheSharedControlsAndStopAtBothEnds) {
    const QRect screen = wizard().screen()->availableGeometry();
    EXPECT_EQ(wizard().size(), QSize(375, 185));
    EXPECT_EQ(wizard().geometry().center().y(), screen.center().y() - 50);
    EXPECT_EQ(wizard().Image5->pixmap().isNull(), false);
    test::clickOn(wizard().Image3);
    EXPECT_EQ(wizard().page(), 0);
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(page);
        clickNextTo(page);
        QWidget* panel = wizard().pagePanel(page);
        EXPECT_TRUE(panel->isVisible());
        for (int other = 0; other < 5; ++other) {
            EXPECT_EQ(wizard().pagePanel(other)->isVisible(), other == page);
        }
        for (QWidget* shared :
             std::initializer_list<QWidget*>{wizard().CheckBox1, wizard().Label6, wizard().Image1,
                                             wizard().Image3, wizard().Image5}) {
            EXPECT_EQ(shared->parentWidget(), panel);
            EXPECT_TRUE(shared->isVisible());
        }
        EXPECT_EQ(wizard().Image2->isVisible(), page < 4);
        EXPECT_EQ(wizard().Image4->isVisible(), page == 4);
    }
    test::clickOn(wizard().Image3);
    EXPECT_EQ(wizard().page(), 3);
}

// Finish applies the three boxes and the channel count to the menu and the preferences;
// skip applies nothing. Either way the wizard flag is the inverse of "Don't show again".
TEST_F(StartupWizardTest, FinishAppliesTheChoicesSkipAppliesNothing) {
    struct Row {
        bool finish;
        bool dontShowAgain;
    };
    const Row rows[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "finish " << r.finish << " dont " << r.dontShowAgain);
        menu().RememberPlaylist1->setChecked(true);
        menu().ResizeFormforVideo1->setChecked(false);
        menu().MinimizeToSystemTray1->setChecked(false);
        menu().N2ChannelsStereo1->setChecked(true);
        windows.form2->Channels->setCurrentIndex(0);
        if (!wizard().isVisible()) {
            menu().StartupWizard1->trigger();
            ASSERT_TRUE(test::waitFor([&] { return wizard().isVisible(); }));
        }
        EXPECT_EQ(wizard().page(), 0);
        if (wizard().CheckBox1->isChecked() != r.dontShowAgain) {
            test::clickOn(wizard().Label6);
        }
        ASSERT_EQ(wizard().CheckBox1->isChecked(), r.dontShowAgain);
        clickNextTo(1);
        wizard().CheckBox2->setChecked(true);
        clickNextTo(2);
        wizard().Channels->setCurrentIndex(2);
        clickNextTo(3);
        wizard().CheckBox3->setChecked(true);
        clickNextTo(4);
        if (wizard().CheckBox4->isChecked()) {
            test::clickOn(wizard().Label7);
        }
        ASSERT_FALSE(wizard().CheckBox4->isChecked());
        clickClose(r.finish ? static_cast<QWidget*>(wizard().Image4) : wizard().Image1);

        EXPECT_EQ(menu().RememberPlaylist1->isChecked(), !r.finish);
        EXPECT_EQ(menu().ResizeFormforVideo1->isChecked(), r.finish);
        EXPECT_EQ(menu().MinimizeToSystemTray1->isChecked(), r.finish);
        EXPECT_EQ(menu().Full51Channel1->isChecked(), r.finish);
        EXPECT_EQ(menu().N2ChannelsStereo1->isChecked(), !r.finish);
        EXPECT_EQ(windows.form2->Channels->currentIndex(), r.finish ? 2 : 0);
        // The engine's next start takes its channel count from there.
        EXPECT_EQ(commandLineSettingsOf(gatherSettings(*ctx, windows)).channels, r.finish ? 2 : 0);
        EXPECT_EQ(ctx->settings.wizard, !r.dontShowAgain);
    }
}

// The label beside "Don't show the wizard again" toggles its box both ways.
TEST_F(StartupWizardTest, LabelClicksToggleTheirBoxes) {
    for (bool expected : {false, true}) {
        test::clickOn(wizard().Label6);
        EXPECT_EQ(wizard().CheckBox1->isChecked(), expected);
    }
    EXPECT_TRUE(wizard().isVisible());
}

// The buttons are the skin's: the pointer on one shows its hover picture, the pointer on the
// page's background the normal one again.
TEST_F(StartupWizardTest, PointerOnAButtonLightsItAndTheBackgroundPutsItOut) {
    const QImage normal = wizard().Image2->pixmap().toImage();
    ASSERT_FALSE(normal.isNull());
    test::moveOnto(wizard().Image2, {10, 10});
    EXPECT_NE(wizard().Image2->pixmap().toImage(), normal);
    test::moveOnto(wizard().Imagea, {20, 20});
    EXPECT_EQ(wizard().Image2->pixmap().toImage(), normal);
}

// The opened wizard takes the preferences' channel count and opens on its first page again.
TEST_F(StartupWizardTest, ReopensOnTheFirstPageWithThePreferencesChannels) {
    clickNextTo(3);
    clickClose(wizard().Image1);
    windows.form2->Channels->setCurrentIndex(1);
    menu().StartupWizard1->trigger();
    ASSERT_TRUE(test::waitFor([&] { return wizard().isVisible(); }));
    EXPECT_EQ(wizard().page(), 0);
    EXPECT_EQ(wizard().Channels->currentIndex(), 1);
}

}  // namespace
}  // namespace brisk
