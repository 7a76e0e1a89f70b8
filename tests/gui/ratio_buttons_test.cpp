#include <gtest/gtest.h>

#include <QTest>

#include "app/app_setup.h"
#include "app/context.h"
#include "app/startup.h"
#include "app/tform1.h"
#include "prefs/tform2.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

// The aspect buttons' latch shows the aspect in force, from the settings file, the menu, the
// buttons themselves and the preferences.
TEST(AspectButtons, LatchFollowsTheAspectWhereverItIsChosen) {
    test::TempFolder dir;
    test::makeProgramFolder(dir.path());
    const std::string pref = dir.path() + "bin/save/pref.INI";
    std::string text = test::readText(pref);
    const auto at = text.find("apctrt=0");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "apctrt=3");
    test::writeText(pref, text);

    auto ctx = std::make_unique<AppContext>();
    ctx->system.programFolder = dir.path();
    ctx->reportError = [](const std::string& m) { ADD_FAILURE() << m; };
    Windows windows = createWindows(*ctx);
    wireWindows(*ctx, windows);
    TForm1& m = *windows.form1;
    m.show();
    ASSERT_TRUE(test::waitFor([&] { return ctx->firstShowDone; }));
    auto latched = [&] {
        int found = -1;
        for (int id = 37; id <= 40; ++id) {
            if (ctx->skin.buttons[static_cast<std::size_t>(id)].latched) {
                EXPECT_EQ(found, -1) << "two aspect buttons latched";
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
    m.VButtons->show();
    QTest::mouseClick(fourThree, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(latched(), 38);
    EXPECT_TRUE(m.Force431->isChecked());

    TForm2& p = *windows.form2;  // the preferences
    p.show();
    p.AspectRatio->setCurrentIndex(0);
    p.close();
    EXPECT_TRUE(m.AutoDetect1->isChecked());
    EXPECT_EQ(latched(), 37);

    runShutdown(*ctx, windows);
    destroyWindows(windows);
}

}  // namespace
}  // namespace brisk
