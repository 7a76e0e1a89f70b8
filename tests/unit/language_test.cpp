#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "context/context.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "prefs/language.h"
#include "prefs/language_view.h"
#include "prefs/translation.h"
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
        text += "entry " + std::to_string(i) + (i == 0 ? " \t " : "") + "\r\n";
    }
    test::writeText(dir.path() + "bin/lang/short.txt", text);
    ctx.settings.lang = "short";
    LoadLanguage(ctx);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(ctx.messages[0], "entry 19");
    EXPECT_EQ((view->shown[{TargetKind::Hint, "TForm1", "Image19"}]), "entry 0 \t ");
    EXPECT_EQ((view->shown[{TargetKind::Hint, "TForm1", "ImportFiles1"}]), "entry 13");
    for (const auto& [place, shownText] : view->shown) {
        ASSERT_EQ(shownText.rfind("entry ", 0), 0u) << shownText;
        EXPECT_LT(std::stoi(shownText.substr(6)), 20);
        EXPECT_NE(shownText, "entry 1");  // entry 1 has no target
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
    test::writeText(dir.path() + "bin/lang/my.lang.txt", "mine\r\n");
    ListLanguages(ctx);
    std::sort(view->offered.begin(), view->offered.end());
    EXPECT_EQ(view->offered, (std::vector<std::string>{"english", odd, "my"}));

    // Choosing "my" loads my.txt, which is not there.
    LanguageTabState tab;
    ctx.settings.lang = "english";
    ASSERT_TRUE(beginTranslation(ctx, tab));
    chooseLanguage(ctx, tab, "my");
    EXPECT_EQ(ctx.settings.lang, "my");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("bin/lang/my.txt"), std::string::npos) << reported[0];
    EXPECT_TRUE(view->shown.empty());
}

// Language files are 8-bit text: UTF-8 when the whole file is valid UTF-8, else Latin-1.
TEST(LanguageFileText, IsUtf8WhenValidElseLatin1) {
    struct Case {
        std::string raw;
        std::string text;
    };
    const Case cases[] = {
        {"Play\r\nStop\r\n", "Play\r\nStop\r\n"},
        {"Fran\xc3\xa7"
         "ais\r\n",
         "Fran\xc3\xa7"
         "ais\r\n"},
        {"Fran\xe7"
         "ais\r\n",
         "Fran\xc3\xa7"
         "ais\r\n"},
        // One line that is not UTF-8 makes the whole file Latin-1, lines that look like UTF-8
        // included.
        {"\xc3\xa9t\xc3\xa9\r\nFran\xe7"
         "ais\r\n",
         "\xc3\x83\xc2\xa9t\xc3\x83\xc2\xa9\r\nFran\xc3\xa7"
         "ais\r\n"},
        // A byte-order mark is not part of the first entry.
        {"\xef\xbb\xbfPlay\r\n", "Play\r\n"},
        {"\xef\xbb\xbf\xe9\r\n", "\xc3\xaf\xc2\xbb\xc2\xbf\xc3\xa9\r\n"},
        {std::string("a\0b\r\n", 5), std::string("a\0b\r\n", 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageFileText(c.raw), c.text) << c.raw;
    }
}

TEST_F(LanguageTest, Latin1FileReachesTheWindowsAsUtf8) {
    test::writeText(dir.path() + "bin/lang/latin.txt",
                    "R\xe9"
                    "duire\r\n\r\n\xc3\xa9\r\n");
    ctx.settings.lang = "latin";
    LoadLanguage(ctx);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ((view->shown[{TargetKind::Hint, "TForm1", "Image19"}]),
              "R\xc3\xa9"
              "duire");
    // Read as Latin-1 like the rest of its file, though this entry alone would be UTF-8.
    EXPECT_EQ((view->shown[{TargetKind::Hint, "TForm1", "Image"}]), "\xc3\x83\xc2\xa9");
}

// A language name from the settings is one file in the language folder.
TEST_F(LanguageTest, NameLeadingOutOfTheLanguageFolderIsRefused) {
    test::writeText(dir.path() + "bin/outside.txt", "outside\r\n");
    for (const std::string& name :
         {std::string("../outside"), std::string(""), std::string("x\0y", 3)}) {
        reported.clear();
        ctx.settings.lang = name;
        LoadLanguage(ctx);
        EXPECT_EQ(reported.size(), 1u) << name;
        EXPECT_TRUE(view->shown.empty()) << name;
    }
}

TEST_F(LanguageTest, ClosingLoadsTheLanguageOnlyWhenItChanged) {
    test::writeText(dir.path() + "bin/lang/other.txt", "other\r\n");
    ctx.settings.lang = "english";
    LanguageTabState tab;
    ASSERT_TRUE(beginTranslation(ctx, tab));
    chooseLanguage(ctx, tab, "english");
    chooseLanguage(ctx, tab, std::nullopt);  // nothing chosen: the language stays
    EXPECT_TRUE(view->shown.empty());
    EXPECT_EQ(ctx.settings.lang, "english");

    ASSERT_TRUE(beginTranslation(ctx, tab));
    chooseLanguage(ctx, tab, "other");
    EXPECT_EQ(ctx.settings.lang, "other");
    EXPECT_EQ((view->shown[{TargetKind::Hint, "TForm1", "Image19"}]), "other");
    EXPECT_TRUE(reported.empty());
}

// Translating entry 0, then choosing entry 5 and saving, writes the typed text as both: the
// edit keeps its text when another line is chosen.
TEST_F(LanguageTest, TranslationCursorKeepsTheTypedTextForEachLineItLeaves) {
    ctx.settings.lang = "english";
    LanguageTabState tab;
    ASSERT_TRUE(beginTranslation(ctx, tab));
    const std::vector<std::string> english = tab.draft.english;
    ASSERT_EQ(english.size(), 140u);
    EXPECT_EQ(tab.draft.cursor, 0);

    const std::string typed = std::string("R\xc3\xa9") + "duire";
    const std::string name = std::string("fran\xc3\xa7") + "ais";
    moveTranslationCursor(tab.draft, 5, typed);
    EXPECT_EQ(tab.draft.cursor, 5);
    keepTranslation(tab.draft, typed);  // as Save Translation does first
    moveTranslationCursor(tab.draft, 7, typed);
    keepTranslation(tab.draft, "two\r\nlines\n");             // stays one entry
    moveTranslationCursor(tab.draft, 140, "two\r\nlines\n");  // no such line: the cursor stays
    EXPECT_EQ(tab.draft.cursor, 7);
    ASSERT_TRUE(saveTranslation(ctx, tab.draft, name));

    std::vector<std::string> expected = english;
    expected[0] = expected[5] = typed;
    expected[7] = "two  lines ";
    const std::string written = test::readText(dir.path() + "bin/lang/" + name + ".txt");
    EXPECT_EQ(written, joinLinesCrLf(expected));
    EXPECT_TRUE(reported.empty());
}

TEST_F(LanguageTest, MissingEnglishIsReportedAndLeavesNothingToTranslate) {
    std::filesystem::remove(dir.path() + "bin/lang/english.txt");
    LanguageTabState tab;
    EXPECT_FALSE(beginTranslation(ctx, tab));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("english.txt"), std::string::npos) << reported[0];
    keepTranslation(tab.draft, "typed");
    moveTranslationCursor(tab.draft, 3, "typed");
    EXPECT_EQ(tab.draft.cursor, 0);
    EXPECT_TRUE(tab.draft.translated.empty());
}

// Save Translation writes one file in the language folder and never replaces english.txt.
TEST_F(LanguageTest, HostileTranslationNamesAreRefused) {
    const std::string englishBefore = test::readText(dir.path() + "bin/lang/english.txt");
    LanguageTabState tab;
    ctx.settings.lang = "english";
    ASSERT_TRUE(beginTranslation(ctx, tab));
    keepTranslation(tab.draft, "changed");
    const std::string names[] = {
        "../evil", "sub/evil", "/tmp/evil", ".", "..", "", std::string("ev\0il", 5),
        "english", "my.lang"};
    for (const std::string& name : names) {
        reported.clear();
        EXPECT_FALSE(saveTranslation(ctx, tab.draft, name)) << name;
        EXPECT_EQ(reported.size(), 1u) << name;
    }
    EXPECT_EQ(test::readText(dir.path() + "bin/lang/english.txt"), englishBefore);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [](const std::string& f) {
                                return f.find("evil") != std::string::npos ||
                                       f.find("lang.txt") != std::string::npos;
                            }),
              0);
}

// A program installed for every user: its languages and the user's, the user's winning.
TEST_F(LanguageTest, ASharedProgramsUserSeesBothLanguageFoldersAndSavesIntoTheirOwn) {
    const std::string data = dir.path() + "user/";
    ASSERT_EQ(prepareDataFolder(dir.path(), data), std::nullopt);
    ctx.system.dataFolder = data;
    test::writeText(dir.path() + "bin/lang/shared.txt", "shipped\r\n");
    test::writeText(data + "bin/lang/shared.txt", "the user's\r\n");
    test::writeText(data + "bin/lang/mine.txt", "mine\r\n");
    ListLanguages(ctx);
    std::sort(view->offered.begin(), view->offered.end());
    EXPECT_EQ(view->offered, (std::vector<std::string>{"english", "mine", "shared"}));

    ctx.settings.lang = "shared";
    LoadLanguage(ctx);
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_EQ((view->shown[{TargetKind::Hint, "TForm1", "Image19"}]), "the user's");

    // A translation starts from the shipped english.txt and lands in the user's folder.
    LanguageTabState tab;
    ASSERT_TRUE(beginTranslation(ctx, tab));
    keepTranslation(tab.draft, "typed");
    ASSERT_TRUE(saveTranslation(ctx, tab.draft, "typed"));
    EXPECT_EQ(test::readText(data + "bin/lang/typed.txt").rfind("typed\r\n", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "bin/lang/typed.txt"));
    EXPECT_FALSE(std::filesystem::exists(data + "bin/lang/english.txt"));
}

}  // namespace
}  // namespace brisk
