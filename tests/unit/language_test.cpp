#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "context/context.h"
#include "prefs/language.h"
#include "prefs/language_view.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

// The language's whole view of the windows: the names it offers and the texts it shows, by
// kind, window and control.
class RecordingLanguageView : public LanguageView {
public:
    using Place = std::tuple<TargetKind, std::string, std::string>;

    void offerLanguage(const std::string& name) override { offered.push_back(name); }
    void showText(const LanguageTarget& where, const std::string& text) override {
        shown[{where.kind, where.window ? where.window : "", where.object ? where.object : ""}] =
            text;
    }

    std::vector<std::string> offered;
    std::map<Place, std::string> shown;
};

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::makeProgramFolder(dir.path());
        ctx.system.programFolder = dir.path();
        ctx.reportError = [this](const std::string& m) { reported.push_back(m); };
        auto owned = std::make_unique<RecordingLanguageView>();
        view = owned.get();
        ctx.languageView = std::move(owned);
    }

    test::TempFolder dir;
    AppContext ctx;
    RecordingLanguageView* view = nullptr;
    std::vector<std::string> reported;
};

TEST_F(LanguageTest, ShippedLanguageReachesWindowsAndMessages) {
    ctx.settings.lang = "english";
    LoadLanguage(ctx);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ((view->shown[{TargetKind::WindowTitle, "TForm2", "TForm2"}]),
              "Brisk Player Preferences");
    EXPECT_EQ((view->shown[{TargetKind::MenuCaption, "TForm1", "RepeatMedia1"}]), "Repeat Media");
    EXPECT_FALSE(ctx.messages[0].empty());
    // Message slots fill the table only; the windows are not told about them.
    for (const auto& [place, text] : view->shown) {
        EXPECT_NE(std::get<0>(place), TargetKind::MessageSlot);
    }
}

TEST_F(LanguageTest, ShortFileShowsOnlyTheEntriesItHasAndMissingFileIsReported) {
    std::string text;
    for (int i = 0; i < 20; ++i) {
        text += "entry " + std::to_string(i) + "\r\n";
    }
    test::writeText(dir.path() + "bin/lang/short.txt", text);
    ctx.settings.lang = "short";
    LoadLanguage(ctx);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(ctx.messages[0], "entry 19");
    EXPECT_EQ((view->shown[{TargetKind::Hint, "TForm1", "ImportFiles1"}]), "entry 13");
    for (const auto& [place, shownText] : view->shown) {
        ASSERT_EQ(shownText.rfind("entry ", 0), 0u) << shownText;
        EXPECT_LT(std::stoi(shownText.substr(6)), 20);
    }
    EXPECT_FALSE(view->shown.contains({TargetKind::MenuCaption, "TForm1", "RepeatMedia1"}));

    view->shown.clear();
    ctx.settings.lang = "absent";
    LoadLanguage(ctx);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("absent.txt"), std::string::npos) << reported[0];
    EXPECT_TRUE(view->shown.empty());
    EXPECT_EQ(ctx.messages[0], "entry 19");
}

TEST_F(LanguageTest, EveryLanguageFileIsOfferedByName) {
    const std::string odd =
        "fran\xe7"
        "ais";  // not UTF-8: the name comes through byte-exact
    test::writeText(dir.path() + "bin/lang/" + odd + ".txt", "x\r\n");
    test::writeText(dir.path() + "bin/lang/readme.md", "not a language\r\n");
    ListLanguages(ctx);
    std::sort(view->offered.begin(), view->offered.end());
    EXPECT_EQ(view->offered, (std::vector<std::string>{"english", odd}));
}

}  // namespace
}  // namespace brisk
