/*
 * Tests the preferences steps that add and delete skins. They cover which names count as a skin,
 * how lines of the sk.txt list file are filtered, moving deleted skin folders to the trash, and
 * copying a skin folder in. They also cover failures while copying or while writing the list. The
 * fixture builds a program folder in a temporary directory, points XDG_DATA_HOME at its data
 * subfolder so the trash lands inside the test folder, collects reported errors in a vector, and
 * sets a FakeSkinList as the context's skin list view. The last test adds a per-user data folder
 * and checks that shipped skins are kept while the user's own are used and deleted.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QByteArray>
#include <csignal>
#include <filesystem>
#include <string_view>

#include "context/context.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "prefs/skin_manager.h"
#include "skin/skin_files.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The skin list and folder box of the preferences window, as plain values.
struct FakeSkinList : SkinListView {
    // Starts with only the default skin listed. removeSkin and appendSkin edit names directly, so
    // a test reads the list state from names after each step.
    std::vector<std::string> names{"default"};
    // -1 stands for no selection, as the delete tests use it.
    int selected = -1;
    std::string folder;

    std::vector<std::string> skinNames() override { return names; }
    int selectedSkin() override { return selected; }
    void selectSkin(int row) override { selected = row; }
    void removeSkin(int row) override { names.erase(names.begin() + row); }
    void appendSkin(const std::string& name) override { names.push_back(name); }
    std::string skinFolderText() override { return folder; }
    void clearSkinFolder() override { folder.clear(); }
};

class SkinManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::makeProgramFolder(dir.path());
        ctx.system.programFolder = dir.path();
        ctx.settings.skin = "default";
        ctx.reportError = [this](const std::string& m) { reported.push_back(m); };
        auto view = std::make_unique<FakeSkinList>();
        // list keeps a plain pointer to the view while ctx owns it, so the pointer stays valid for
        // as long as the fixture lives.
        list = view.get();
        ctx.skinListView = std::move(view);
        // The trash is found under $XDG_DATA_HOME/Trash, so this keeps deleted folders inside the
        // test folder; TearDown removes the variable again.
        setenv("XDG_DATA_HOME", (dir.path() + "data").c_str(), 1);
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    std::string skinDir(const std::string& name) const { return dir.path() + "bin/skin/" + name; }
    // Reads the program's own skin list, which the tests expect as CRLF lines without default.
    std::string skList() const { return test::readText(dir.path() + "bin/save/sk.txt"); }
    std::string trashed(const std::string& name) const {
        return dir.path() + "data/Trash/files/" + name;
    }

    // A skin folder outside the program, as the folder browser hands it over.
    std::string makeSource(const std::string& name) {
        // The sub folder checks that only top-level files are copied. bg1.png is made readable by
        // owner and group only, so the copy can be checked to keep permissions. The path is
        // returned without a trailing slash.
        const std::string from = src.path() + name;
        fs::create_directories(from + "/sub");
        test::writeText(from + "/data.INI", "[skin]\n");
        test::writeText(from + "/bg1.png", "picture");
        test::writeText(from + "/sub/ignored.png", "picture");
        fs::permissions(from + "/bg1.png", fs::perms::owner_read | fs::perms::group_read);
        return from;
    }

    test::TempFolder dir;
    test::TempFolder src;
    AppContext ctx;
    FakeSkinList* list = nullptr;
    std::vector<std::string> reported;
};

TEST(SkinNamesTest, OnlyOnePlainFolderNameIsASkin) {
    const struct {
        std::string name;
        bool accepted;
    } cases[] = {
        {"blue", true}, {"my skin", true}, {"..dots", true}, {".hidden", true},
        {"", false},    {".", false},      {"..", false},    {"../../home", false},
        {"a/b", false}, {"/", false},      {"x\0y"s, false}, {"default", false},
    };
    for (const auto& c : cases) {
        // Only a single plain folder name is accepted. Empty, ".", "..", any slash, an embedded
        // NUL and the reserved default are refused, while names that merely start with dots are
        // kept.
        EXPECT_EQ(!skinNameRefusal(c.name).has_value(), c.accepted) << c.name;
    }
}

TEST(SkinNamesTest, HostileLinesOfTheListFileAreLeftOutAndNamed) {
    std::string refused;
    // Refused lines, the empty line and the repeated blue are all left out. The refusal text names
    // sk.txt and quotes each bad name, with NUL written as \0.
    const std::vector<std::string> names = acceptedSkinNames(
        {"blue", "../..", "", "default", "blue", "a/b", "x\0y"s, "green"}, refused);
    EXPECT_EQ(names, (std::vector<std::string>{"blue", "green"}));
    EXPECT_NE(refused.find("sk.txt"), std::string::npos);
    for (std::string_view bad : {"\"../..\"", "\"default\"", "\"a/b\"", "\"x\\0y\""}) {
        EXPECT_NE(refused.find(bad), std::string::npos) << bad;
    }
    // refused is overwritten on each call, and an empty line alone adds no text to it.
    acceptedSkinNames({"blue", ""}, refused);
    EXPECT_EQ(refused, "");
}

TEST_F(SkinManagerTest, DeleteMovesTheSkinToTheTrashAndRewritesTheList) {
    test::installSkin(dir.path(), "blue");
    test::installSkin(dir.path(), "green");
    list->names = {"default", "blue", "green"};
    list->selected = 1;
    deleteSelectedSkin(ctx);
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_FALSE(fs::exists(skinDir("blue")));
    EXPECT_TRUE(fs::exists(trashed("blue") + "/data.INI"));
    // The record a file manager puts the folder back from, its path escaped as in an address.
    const std::string info = test::readText(dir.path() + "data/Trash/info/blue.trashinfo");
    // Adding 6 skips the newline and "Path=", so path is the offset of the value's first
    // character.
    const std::size_t path = info.find("\nPath=") + 6;
    ASSERT_EQ(info.rfind("[Trash Info]\n", 0), 0u) << info;
    const QByteArray escaped =
        QByteArray::fromStdString(info.substr(path, info.find('\n', path) - path));
    EXPECT_EQ(QByteArray::fromPercentEncoding(escaped).toStdString(), skinDir("blue"));
    // No raw space in the escaped value, so any space in the temporary path must be
    // percent-encoded.
    EXPECT_EQ(escaped.indexOf(' '), -1);
    EXPECT_NE(info.find("\nDeletionDate=20"), std::string::npos) << info;
    EXPECT_EQ(list->names, (std::vector<std::string>{"default", "green"}));
    EXPECT_EQ(skList(), "green\r\n");

    // A second skin of that name keeps the first one in the trash.
    test::installSkin(dir.path(), "blue");
    list->names = {"default", "green", "blue"};
    list->selected = 2;
    deleteSelectedSkin(ctx);
    // The second trashed folder becomes blue.2, and the first stays as it was.
    EXPECT_TRUE(fs::exists(trashed("blue.2")));
    EXPECT_TRUE(fs::exists(trashed("blue")));

    // The first entry and no selection leave everything as it is.
    for (int row : {0, -1}) {
        list->selected = row;
        deleteSelectedSkin(ctx);
    }
    EXPECT_EQ(list->names, (std::vector<std::string>{"default", "green"}));
    EXPECT_TRUE(fs::exists(skinDir("default") + "/data.INI"));
}

TEST_F(SkinManagerTest, DeleteNeverReachesOutsideTheSkinFolder) {
    const std::string victim = dir.path() + "bin/save/pref.INI";
    // Each hostile name gives exactly one report and leaves the list and the files alone; the
    // trash folder is never even created.
    for (const std::string& hostile : {"../save"s, "../../bin"s, ".."s, "default"s, "a/../.."s}) {
        list->names = {"default", hostile};
        list->selected = 1;
        reported.clear();
        deleteSelectedSkin(ctx);
        EXPECT_EQ(reported.size(), 1u) << hostile;
        EXPECT_EQ(list->names.size(), 2u) << hostile;
    }
    EXPECT_TRUE(fs::exists(victim));
    EXPECT_TRUE(fs::exists(skinDir("default") + "/data.INI"));
    EXPECT_FALSE(fs::exists(dir.path() + "data/Trash/files"));
}

TEST_F(SkinManagerTest, AddCopiesTheFolderFilesAndListsTheSkin) {
    test::installSkin(dir.path(), "blue");
    list->names = {"default", "blue"};
    // The trailing slash still gives the name red.
    list->folder = makeSource("red") + "/";
    addSkin(ctx);
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_EQ(test::readText(skinDir("red") + "/bg1.png"), "picture");
    EXPECT_EQ(fs::status(skinDir("red") + "/bg1.png").permissions(),
              fs::perms::owner_read | fs::perms::group_read);
    EXPECT_FALSE(fs::exists(skinDir("red") + "/sub"));
    EXPECT_EQ(list->names, (std::vector<std::string>{"default", "blue", "red"}));
    EXPECT_EQ(skList(), "blue\r\nred\r\n");
    // On success the folder box is cleared and sk.txt gets the new name appended.
    EXPECT_EQ(list->folder, "");

    // A listed name changes nothing and keeps the folder box.
    test::writeText(skinDir("red") + "/bg1.png", "changed");
    list->folder = makeSource("red");
    // Adding a name already listed leaves the existing copy, the list and the folder box as they
    // were.
    addSkin(ctx);
    EXPECT_EQ(list->names.size(), 3u);
    EXPECT_EQ(list->folder, makeSource("red"));
    EXPECT_EQ(test::readText(skinDir("red") + "/bg1.png"), "changed");
}

TEST_F(SkinManagerTest, AddRefusesWhatIsNoSkinOrNoFolderName) {
    const std::string plain = src.path() + "notes";
    fs::create_directories(plain);
    test::writeText(plain + "/readme.txt", "text");
    // A folder holding only a text file, the root, and a path ending in ".." are each refused with
    // one report and no copy.
    for (const std::string& folder : {plain, "/"s, src.path() + ".."}) {
        list->folder = folder;
        reported.clear();
        addSkin(ctx);
        EXPECT_EQ(reported.size(), 1u) << folder;
    }
    EXPECT_EQ(list->names, (std::vector<std::string>{"default"}));
    EXPECT_FALSE(fs::exists(skinDir("notes")));
    EXPECT_TRUE(fs::exists(skinDir("default") + "/data.INI"));
}

// A disk that fills up half-way through the copy: the process may write no more than a few
// bytes to a file, so the large picture fails.
TEST_F(SkinManagerTest, AddThatFailsHalfWayLeavesNoSkin) {
    const std::string from = makeSource("big");
    test::writeText(from + "/bg2.png", std::string(64 * 1024, 'x'));
    // RLIMIT_FSIZE caps every file the process writes at 1024 bytes, so the 64 KiB bg2.png fails
    // to copy. Going past the cap raises SIGXFSZ, whose default action ends the process, so it is
    // ignored and the write fails with an error instead. Both are restored right after addSkin, so
    // later tests write normally.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 1024;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    list->folder = from;
    addSkin(ctx);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // The failed copy is reported once and names bg2.png. The partly copied folder is removed, and
    // the folder box keeps its text for another try.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("bg2.png"), std::string::npos) << reported[0];
    EXPECT_EQ(list->names, (std::vector<std::string>{"default"}));
    EXPECT_FALSE(fs::exists(skinDir("big")));
    EXPECT_EQ(list->folder, from);
}

TEST_F(SkinManagerTest, AListFileThatCannotBeWrittenEndsTheStepWithItsName) {
    const std::string sk = dir.path() + "bin/save/sk.txt";
    fs::remove(sk);
    // A directory where sk.txt belongs makes every write of the list fail.
    fs::create_directories(sk);  // a folder where the file belongs
    list->folder = makeSource("red");
    addSkin(ctx);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("sk.txt"), std::string::npos) << reported[0];
    EXPECT_EQ(list->folder, makeSource("red"));

    list->selected = 1;
    reported.clear();
    // Deleting also rewrites sk.txt, so it fails the same way and names the file, and the
    // directory is left in place.
    deleteSelectedSkin(ctx);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("sk.txt"), std::string::npos) << reported[0];
    EXPECT_TRUE(fs::is_directory(sk));
}

// A program installed for every user: skins come from its folder and from the user's own.
TEST_F(SkinManagerTest, ASharedProgramsUserAddsAndDeletesOnlyTheirOwnSkins) {
    const std::string data = dir.path() + "user/";
    // prepareDataFolder returns nullopt on success. The program's list is kept so the test can
    // later show the user's changes never touch it.
    ASSERT_EQ(prepareDataFolder(dir.path(), data), std::nullopt);
    ctx.system.dataFolder = data;
    const std::string shippedList = skList();
    test::installSkin(dir.path(), "blue");
    list->names = {"default", "blue"};

    list->selected = 1;
    // A skin found only in the program folder is refused with a message saying it came with the
    // program; its files and the list stay.
    deleteSelectedSkin(ctx);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("\"blue\" came with the program"), std::string::npos) << reported[0];
    EXPECT_TRUE(fs::exists(skinDir("blue") + "/data.INI"));
    EXPECT_EQ(list->names, (std::vector<std::string>{"default", "blue"}));

    reported.clear();
    list->folder = makeSource("red");
    // The added skin is copied into the user's tree, not the program's. The user's sk.txt lists
    // both names, while the program's stays as shipped.
    addSkin(ctx);
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_EQ(test::readText(data + "bin/skin/red/bg1.png"), "picture");
    EXPECT_FALSE(fs::exists(skinDir("red")));
    EXPECT_EQ(test::readText(data + "bin/save/sk.txt"), "blue\r\nred\r\n");
    EXPECT_EQ(skList(), shippedList);

    // The user's skin of a shipped name is the one used, and the one deleted.
    EXPECT_EQ(skinFolder(ctx.system, "blue"), skinDir("blue") + "/");
    test::installSkin(data, "blue");
    EXPECT_EQ(skinFolder(ctx.system, "blue"), data + "bin/skin/blue/");
    list->selected = 1;
    deleteSelectedSkin(ctx);
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_FALSE(fs::exists(data + "bin/skin/blue"));
    EXPECT_TRUE(fs::exists(trashed("blue") + "/data.INI"));
    EXPECT_TRUE(fs::exists(skinDir("blue") + "/data.INI"));
    EXPECT_EQ(skinFolder(ctx.system, "blue"), skinDir("blue") + "/");
    EXPECT_EQ(list->names, (std::vector<std::string>{"default", "red"}));
}

}  // namespace
}  // namespace brisk
