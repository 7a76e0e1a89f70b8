/*
 * Tests how the player picks and prepares its writable data folder: dataFolderFor takes the
 * program folder, its state from programFolderState and the XDG data home, and prepareDataFolder
 * seeds that folder from the program folder's save files. The cases vary the system-wide marker,
 * read-only modes and XDG_DATA_HOME, set through environment variables that are restored after
 * each case.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/data_folder.h"
#include "platform/desktop_files.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;

// Where the writable files of a program folder go, for the folder's state and the user's
// XDG data folder.
TEST(DataFolder, AWritableFolderKeepsItsFilesElseTheUsersOwnFolderDoes) {
    // root may write whatever the modes say: only the marker tells it the folder is shared.
    const bool modesCount = ::geteuid() != 0;
    // Expected "program" keeps the data in the program folder itself; "xdg" and "home" both mean a
    // brisk-player folder, under XDG_DATA_HOME or under HOME's .local/share.
    const struct {
        const char* what;
        bool marker;
        const char* readOnly;  // relative to the program folder; nullptr for none
        bool xdgSet;
        const char* expected;  // "program", "xdg" or "home"
    } cases[] = {
        {"writable", false, nullptr, true, "program"},
        {"marker", true, nullptr, true, "xdg"},
        {"marker, no XDG_DATA_HOME", true, nullptr, false, "home"},
        {"folder read-only", false, "", true, "xdg"},
        {"save folder read-only", false, "bin/save", true, "xdg"},
        {"save folder read-only, no XDG_DATA_HOME", false, "bin/save", false, "home"},
    };
    for (const auto& c : cases) {
        // Without mode checks a read-only case would expect xdg yet get program, so it is skipped.
        if (c.readOnly && !modesCount) {
            continue;
        }
        SCOPED_TRACE(c.what);
        test::TempFolder dir;
        const std::string program = dir.path() + "program/";
        test::makeProgramFolder(program);
        if (c.marker) {
            fs::create_directories(program + "bin/res");
            test::writeText(program + kSystemWideMarker, "");
        }
        if (c.readOnly) {
            ::chmod((program + c.readOnly).c_str(), 0555);
        }
        test::ScopedVariable home("HOME", (dir.path() + "home").c_str());
        // An empty XDG_DATA_HOME counts as unset and falls back to HOME.
        test::ScopedVariable xdg("XDG_DATA_HOME", c.xdgSet ? (dir.path() + "xdg").c_str() : "");
        const std::string chosen =
            dataFolderFor(program, programFolderState(program), xdgDataHome());
        const std::string expected = std::string(c.expected) == "program" ? program
                                     : std::string(c.expected) == "xdg"
                                         ? dir.path() + "xdg/brisk-player/"
                                         : dir.path() + "home/.local/share/brisk-player/";
        EXPECT_EQ(chosen, expected);
        if (c.readOnly) {
            ::chmod((program + c.readOnly).c_str(), 0755);
        }
    }
}

TEST(DataFolder, FirstStartSeedsTheSaveFilesAndNeverReplacesTheUsers) {
    test::TempFolder dir;
    const std::string program = dir.path() + "program/";
    test::makeProgramFolder(program);
    test::writeText(program + "bin/save/ratings.dat", "shipped ratings");
    const std::string data = dir.path() + "xdg/brisk-player/";

    // nullopt means success; seeding copies the four save files and creates the three subfolders.
    ASSERT_EQ(prepareDataFolder(program, data), std::nullopt);
    for (const char* name : {"pref.INI", "sk.txt", "pl.txt", "ratings.dat"}) {
        EXPECT_EQ(test::readText(data + "bin/save/" + name),
                  test::readText(program + "bin/save/" + name))
            << name;
    }
    for (const char* sub : {"bin/library", "bin/skin", "bin/lang"}) {
        EXPECT_TRUE(fs::is_directory(data + sub)) << sub;
    }
    // Made for the user alone; the folders above it as well when they were missing.
    for (const std::string& folder : {data, dir.path() + "xdg/"}) {
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }

    // What the user changed stays; a file the user lost comes back from the program folder.
    test::writeText(data + "bin/save/pref.INI", "mine");
    fs::remove(data + "bin/save/sk.txt");
    test::writeText(program + "bin/save/pl.txt", "a newer shipped list");
    ASSERT_EQ(prepareDataFolder(program, data), std::nullopt);
    EXPECT_EQ(test::readText(data + "bin/save/pref.INI"), "mine");
    EXPECT_EQ(test::readText(data + "bin/save/sk.txt"),
              test::readText(program + "bin/save/sk.txt"));
    // A file the user already has is kept even when the program folder ships a newer copy.
    EXPECT_NE(test::readText(data + "bin/save/pl.txt"), "a newer shipped list");
}

TEST(DataFolder, AFolderThatCannotBeMadeIsNamedInTheError) {
    test::TempFolder dir;
    const std::string program = dir.path() + "program/";
    test::makeProgramFolder(program);
    // A plain file where a folder of the path must go makes creation fail; the error names it and
    // the file is left untouched.
    test::writeText(dir.path() + "xdg", "a file where the folder belongs");
    const FileError e = prepareDataFolder(program, dir.path() + "xdg/brisk-player/");
    ASSERT_TRUE(e);
    EXPECT_NE(e->find(dir.path() + "xdg"), std::string::npos) << *e;
    EXPECT_EQ(test::readText(dir.path() + "xdg"), "a file where the folder belongs");
}

}  // namespace
}  // namespace brisk
