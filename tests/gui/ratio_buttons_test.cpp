#include <gtest/gtest.h>

#include "prefs/tform2.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"

namespace brisk {
namespace {

using RatioButtons = test::PlayerTest;

// The ratio buttons' latch shows the picture ratio in force, from the settings file, the menu,
// the buttons themselves and the preferences.
TEST_F(RatioButtons, LatchFollowsTheRatioWhereverItIsChosen) {
    const std::string pref = savedFile("pref.INI");
    std::string text = test::readText(pref);
    const auto at = text.find("apctrt=0");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "apctrt=3");
    test::writeText(pref, text);
    startPlayer();
    ASSERT_TRUE(reported.empty()) << reported.front();
    TForm1& m = *windows.form1;
    auto latched = [&] {
        int found = -1;
        for (int id = 37; id <= 40; ++id) {
            if (ctx->skin.buttons[static_cast<std::size_t>(id)].latched) {
                EXPECT_EQ(found, -1) << "two ratio buttons latched";
                found = id;
            }
        }
        EXPECT_EQ(found, ctx->skin.aspect.latched);
        return found;
    };
    EXPECT_EQ(latched(), 40);  // 2.35:1 from the file

    m.Force1691->trigger();  // the menu
    EXPECT_EQ(latched(), 39);

    QWidget* fourThree = m.findChild<QWidget*>("Image40");  // the 4:3 button
    ASSERT_NE(fourThree, nullptr);
    test::clickOn(m.Image38);  // the video view, whose bar holds the ratio buttons
    ASSERT_TRUE(fourThree->isVisible());
    test::clickOn(fourThree);
    EXPECT_EQ(latched(), 38);
    EXPECT_TRUE(m.Force431->isChecked());

    TForm2& p = *windows.form2;  // the preferences
    p.show();
    p.AspectRatio->setCurrentIndex(0);
    p.close();
    EXPECT_TRUE(m.AutoDetect1->isChecked());
    EXPECT_EQ(latched(), 37);
    EXPECT_TRUE(reported.empty()) << reported.front();
}

}  // namespace
}  // namespace brisk
