/*
 * Tests the file-association pieces: the fixed-size records of fa.dat, the key store file, Exec
 * quoting for desktop entries, XDG folder lookup, edits of mimeapps.list default lines, and the
 * whole take-over and give-back done by applyAssociations. The Associations fixture lays out a
 * program folder and XDG config and data folders under a TempFolder, and seeds mimeapps.list with
 * other players as defaults. It opens AssociationClasses afresh for each apply, so every step
 * reads what the step before it wrote. Records read back from fa.dat are compared with previous(),
 * which holds only the extension and the desktop ids that were the default before.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop_files.h"
#include "platform/key_store.h"
#include "prefs/association_records.h"
#include "prefs/associations.h"
#include "tests/support/test_support.h"
#include "types/settings.h"

namespace brisk {
namespace {

// A text field as fa.dat holds it: the length byte, the text, zeros to the field's size.
std::string field(const std::string& text, std::size_t size) {
    // The length sits in byte 0, so the text takes at most size - 1 bytes. For example,
    // field("ab", 4) gives 02 'a' 'b' 00.
    std::string bytes(size, '\0');
    bytes[0] = static_cast<char>(text.size());
    bytes.replace(1, text.size(), text);
    return bytes;
}

// An 11-byte extension field followed by seven 256-byte fields: 11 + 7 × 256 = 1803 bytes, the
// record size checked below.
std::string handMadeRecord(const std::string& ext, const std::array<std::string, 7>& values) {
    std::string bytes = field(ext, 11);
    for (const std::string& v : values) {
        bytes += field(v, 256);
    }
    return bytes;
}

TEST(AssociationRecords, FieldsSitAtTheirOffsetsAndLongTextsAreCut) {
    const AssociationValues v{".mp3",        "mp3file",     "Brisk Media Player File",
                              "/p/icon.png", "/p/b \"%1\"", "[Open(\"%1\")]",
                              "DdeServer",   "BRISK-PLAYER"};
    const std::string bytes = encodeAssociationRecord(v);
    ASSERT_EQ(bytes.size(), 1803u);
    // handMadeRecord lays out the fields in the order they sit in the file, so this pins every
    // field's offset.
    EXPECT_EQ(bytes, handMadeRecord(
                         ".mp3", {"mp3file", "Brisk Media Player File", "/p/icon.png",
                                  "/p/b \"%1\"", "[Open(\"%1\")]", "DdeServer", "BRISK-PLAYER"}));
    // The order of the last three differs from the order they are written in.
    EXPECT_EQ(bytes.substr(1291, 10), field("DdeServer", 10));
    // 1291 = 11 + 5 × 256 and 1547 = 11 + 6 × 256 are the starts of the last two fields. Only the
    // length byte and text of each are compared.
    EXPECT_EQ(bytes.substr(1547, 13), field("BRISK-PLAYER", 13));
    EXPECT_EQ(decodeAssociationRecord(bytes), v);

    AssociationValues longer;
    longer.extension = ".abcdefghijk";  // 12 with the dot
    longer.ddeApplication = std::string(300, 'x');
    const std::string cut = encodeAssociationRecord(longer);
    // Texts too long are cut to their field's size less the length byte: 10 of the extension's 12
    // characters, and 255 of the 300.
    EXPECT_EQ(cut.substr(0, 11), field(".abcdefghi", 11));
    EXPECT_EQ(cut.substr(1547), field(std::string(255, 'x'), 256));
    EXPECT_EQ(decodeAssociationRecord(cut).extension, ".abcdefghi");
}

TEST(AssociationRecords, DecodeHoldsLengthBytesToTheirFields) {
    std::string bytes = handMadeRecord(".avi", {"t", "", "", "", "", "", ""});
    bytes[0] = static_cast<char>(200);  // longer than the extension's field
    // Bytes outside plain text are put in the extension field; decoding must keep them as they
    // are.
    bytes.replace(5, 6, "\xff\xfe\x01xyz");
    // 267 = 11 + 256 is the description's length byte. A length of 255 fills that field to its
    // end.
    bytes[267] = static_cast<char>(255);
    const AssociationValues v = decodeAssociationRecord(bytes);
    // A length of 200 is held to the field's 10 text bytes, so all ten come back.
    EXPECT_EQ(v.extension, std::string(".avi\xff\xfe\x01xyz", 10));
    EXPECT_EQ(v.fileType, "t");
    EXPECT_EQ(v.description.size(), 255u);
    // Input one byte short of a record decodes to empty values.
    EXPECT_EQ(decodeAssociationRecord(bytes.substr(1)), AssociationValues{});
}

TEST(AssociationFile, WritesWholeRecordsAndKeepsTheFileOnFailure) {
    test::TempFolder dir;
    const std::string path = dir.path() + "fa.dat";
    AssociationFile file;
    // Opening a missing file creates it empty and reports no error.
    ASSERT_FALSE(file.open(path));
    EXPECT_TRUE(test::exists(path));
    EXPECT_EQ(file.count(), 0);

    // A partial record at the end is kept until a record is appended over it.
    const std::string wav = handMadeRecord(".wav", {"x", "", "", "", "", "", ""});
    test::writeText(path, wav + "partial");
    // The 7-byte tail is not counted, so 1803 + 7 bytes give a count of 1.
    ASSERT_FALSE(file.open(path));
    EXPECT_EQ(file.count(), 1);
    EXPECT_EQ(file.find(".wav"), 0);
    // find matches the extension with case, unlike the key store's names.
    EXPECT_EQ(file.find(".WAV"), std::nullopt);
    AssociationValues mp3{".mp3", "a", "b", "c", "d", "e", "f", "g"};
    // Appending at count() writes over the partial tail, leaving two whole records.
    ASSERT_FALSE(file.write(file.count(), mp3));
    EXPECT_EQ(test::readText(path), wav + encodeAssociationRecord(mp3));
    EXPECT_EQ(file.read(1), mp3);

    // A file that cannot be replaced ends the write with its name and keeps its bytes.
    ::chmod(path.c_str(), 0444);
    // With the file read-only, the rewrite of record 1 must fail.
    mp3.fileType = "changed";
    FileError err = file.write(1, mp3);
    ASSERT_TRUE(err);
    EXPECT_NE(err->find(path), std::string::npos) << *err;
    // After the failure, both the cached record and the file's bytes still hold the old value.
    EXPECT_EQ(file.read(1).fileType, "a");
    EXPECT_EQ(test::readText(path).substr(1803), encodeAssociationRecord(file.read(1)));
}

TEST(KeyStore, KeepsAnyBytesAndComparesNamesWithoutCase) {
    test::TempFolder dir;
    const std::string path = dir.path() + "new folder/classes";
    KeyStore store;
    // A store in a folder that does not exist yet loads as empty, and saving creates the path.
    ASSERT_FALSE(store.load(path));
    // Tabs, line ends, a percent sign, a control byte and a 0xff byte must all come through saving
    // and loading unchanged.
    const std::string odd = "a\tb\r\nc%41 \x01\xff=";
    store.set("Mp3File\\shell\\open\\command", odd);
    // This name differs only in case, so it replaces the value set just before.
    store.set("mp3file\\SHELL\\open\\command", odd + "!");
    store.set(odd, "");
    ASSERT_FALSE(store.save());

    // Lines it cannot read are dropped; the first of two spellings of a name counts.
    std::string text = test::readText(path);
    test::writeText(path,
                    "no tab here\nbad%zz\tx\n" + text + "MP3FILE\\shell\\open\\command\tlater\n");
    KeyStore again;
    ASSERT_FALSE(again.load(path));
    EXPECT_EQ(again.value("MP3FILE\\shell\\open\\command"), odd + "!");
    EXPECT_EQ(again.value(odd), "");
    EXPECT_EQ(again.value("no tab here"), std::nullopt);
    EXPECT_EQ(again.value("bad%zz"), std::nullopt);
}

TEST(DesktopFiles, ExecArgumentQuotesWhatTheLauncherWouldSplit) {
    struct Case {
        std::string program;
        std::string exec;
    };
    // A plain path goes through unquoted, and a space forces double quotes. '%' is doubled. Inside
    // quotes, each of '"', '$' and '`' gets two backslashes before it, and a backslash becomes
    // four.
    const Case cases[] = {
        {"/opt/brisk/brisk-player", "/opt/brisk/brisk-player"},
        {"/opt/Brisk Player \xc3\xbc/brisk-player", "\"/opt/Brisk Player \xc3\xbc/brisk-player\""},
        {"/o/100%/b", "/o/100%%/b"},
        {"/o/a\"b$c`d\\e/b", "\"/o/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/b\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktopExecArgument(c.program), c.exec) << c.program;
    }
}

TEST(DesktopFiles, XdgFoldersFollowTheirVariablesWhenAbsolute) {
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    ::setenv("HOME", "/home/u", 1);
    ::setenv("XDG_CONFIG_HOME", "/c/conf", 1);
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(xdgConfigHome(), "/c/conf/");
    EXPECT_EQ(xdgDataHome(), "/home/u/.local/share/");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(xdgConfigHome(), "/home/u/.config/");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(DesktopFiles, DefaultApplicationChangesOnlyItsOwnLine) {
    using namespace std::string_literals;
    const std::string id = "brisk-player.desktop";
    struct Case {
        const char* name;
        std::string before;
        std::string mime;
        std::optional<std::string> value;
        std::string after;
    };
    // Together the cases show that type names match without case and around spaces, that CR LF
    // endings stay, that a new key goes just under the group header, and that later duplicates in
    // any Default Applications group are dropped while comment lines stay.
    const Case cases[] = {
        {"no file yet", "", "audio/mpeg", id, "[Default Applications]\naudio/mpeg=" + id + "\n"},
        {"no group, no last line end", "[Added Associations]\naudio/mpeg=a.desktop;", "audio/mpeg",
         id,
         "[Added Associations]\naudio/mpeg=a.desktop;\n[Default Applications]\naudio/mpeg=" + id +
             "\n"},
        {"replaced in place, CR LF and the rest kept",
         "# mine\r\n[Default Applications]\r\nvideo/mp4=x.desktop\r\n Audio/MPEG = old.desktop;\r\n"
         "text/plain=e.desktop\r\n[Added Associations]\r\naudio/mpeg=old.desktop;\r\n",
         "audio/mpeg", id,
         "# mine\r\n[Default Applications]\r\nvideo/mp4=x.desktop\r\naudio/mpeg=" + id +
             "\r\ntext/plain=e.desktop\r\n[Added Associations]\r\naudio/mpeg=old.desktop;\r\n"},
        {"new line under the header", "[Default Applications]\nvideo/mp4=x.desktop\n", "audio/mpeg",
         id, "[Default Applications]\naudio/mpeg=" + id + "\nvideo/mp4=x.desktop\n"},
        {"duplicates go, a comment with the type stays",
         "[Default Applications]\n#audio/mpeg=c\naudio/mpeg=a\n\x01\xff junk\naudio/mpeg=b\n"
         "[Default Applications]\naudio/mpeg=c",
         "audio/mpeg", id,
         "[Default Applications]\n#audio/mpeg=c\naudio/mpeg=" + id +
             "\n\x01\xff junk\n[Default Applications]\n"},
        {"removed", "[Default Applications]\naudio/mpeg=" + id + "\nvideo/mp4=x\n", "audio/mpeg",
         std::nullopt, "[Default Applications]\nvideo/mp4=x\n"},
        {"removing what is not there", "odd\x00text\n[Default Applications"s, "audio/mpeg",
         std::nullopt, "odd\x00text\n[Default Applications"s},
    };
    // Each case runs both ways: the edit must give after, and reading after must give back the
    // value set, or nullopt for a removal.
    for (const Case& c : cases) {
        EXPECT_EQ(withDefaultApplication(c.before, c.mime, c.value), c.after) << c.name;
        EXPECT_EQ(defaultApplication(c.after, c.mime), c.value) << c.name;
    }
    // Of several lines the last counts, as the desktop reads them.
    EXPECT_EQ(defaultApplication(cases[4].before, "AUDIO/mpeg"), "c");
}

// A program folder and the user's XDG folders in a temporary folder, with a mimeapps.list
// that already names other players.
class Associations : public testing::Test {
protected:
    void SetUp() override {
        // The program folder's name adds a space of its own, so the Exec line must quote it.
        places = {dir.path() + "Brisk Player/", dir.path() + "config/", dir.path() + "data/"};
        faPath = places.programFolder + "bin/save/fa.dat";
        ASSERT_FALSE(makeDirectories(places.programFolder + "bin/save"));
        ASSERT_FALSE(makeDirectories(places.configHome));
        // dataHome is not created here, so applying must make its applications folder itself.
        test::writeText(mimeappsPath(), originalMimeapps);
    }

    std::string mimeappsPath() const { return places.configHome + "mimeapps.list"; }
    std::string mimeapps() const { return test::readText(mimeappsPath()); }
    std::optional<std::string> defaultFor(const std::string& mime) const {
        return defaultApplication(mimeapps(), mime);
    }

    // Opens the classes afresh, as each close of the window does, and applies the changes.
    FileError apply(const std::vector<TickChange>& changes) {
        AssociationClasses classes(places);
        // A failed open returns its error before any change is applied.
        if (FileError err = classes.open()) {
            return err;
        }
        return applyAssociations(faPath, changes, classes);
    }

    std::vector<AssociationValues> records() const {
        std::vector<AssociationValues> all;
        AssociationFile file;
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_FALSE(file.open(faPath));
        for (int64_t i = 0; i < file.count(); ++i) {
            all.push_back(file.read(i));
        }
        return all;
    }

    // Only extension and fileType are filled. The tests expect a record to keep the earlier
    // default's ids in fileType and to leave every other field empty.
    AssociationValues previous(const std::string& ext, const std::string& ids) const {
        AssociationValues v;
        v.extension = ext;
        v.fileType = ids;
        return v;
    }

    // audio/mpeg has both a default and an added association, video/mpeg has a default, and
    // video/x-msvideo has none, so the tests meet each earlier state.
    const std::string originalMimeapps =
        "# kept\n[Added Associations]\naudio/mpeg=other.desktop;\n\n[Default Applications]\n"
        "audio/mpeg=other.desktop;\nvideo/mpeg=mpeg-viewer.desktop\ntext/plain=editor.desktop\n";
    test::TempFolder dir;
    AssociationPlaces places;
    std::string faPath;
};

TEST_F(Associations, TakeOverInstallsTheEntryAndUntickGivesTheOldDefaultBack) {
    ASSERT_FALSE(apply({{".mp3", true}}));
    // The saved value is the earlier default exactly as written, trailing ';' included.
    EXPECT_EQ(records(), std::vector{previous(".mp3", "other.desktop;")});
    EXPECT_EQ(defaultFor("audio/mpeg"), "brisk-player.desktop");
    // Writing the old value back must give the seeded file byte for byte, which shows the
    // take-over changed only that line.
    EXPECT_EQ(withDefaultApplication(mimeapps(), "audio/mpeg", "other.desktop;"), originalMimeapps);

    const std::string entry = test::readText(places.dataHome + "applications/brisk-player.desktop");
    EXPECT_NE(entry.find("\nExec=\"" + places.programFolder + "brisk-player\" %F\n"),
              std::string::npos)
        << entry;
    EXPECT_NE(entry.find("\nMimeType=audio/mpeg;"), std::string::npos) << entry;
    // Every extension that can be ticked must have its type in the MimeType list.
    for (std::string_view ext : kFileAssExtensions) {
        EXPECT_NE(entry.find(extensionMimeType(ext) + ";"), std::string::npos) << ext;
    }
    // The entry names what the player opens, not only what it can be made the default for.
    for (const char* other : {"audio/ogg;", "audio/flac;", "video/x-matroska;"}) {
        EXPECT_NE(entry.find(other), std::string::npos) << other;
    }

    // The key store holds the take-over values for both verbs.
    KeyStore keys;
    ASSERT_FALSE(keys.load(places.configHome + "brisk-player/classes"));
    EXPECT_EQ(keys.value(".mp3"), "mp3file");
    EXPECT_EQ(keys.value("mp3file\\shell\\play\\command"),
              places.programFolder + "brisk-player \"%1\"");
    EXPECT_EQ(keys.value("mp3file\\shell\\open\\ddeexec\\topic"), "DdeServer");

    ASSERT_FALSE(apply({{".mp3", false}}));
    // Unticking puts back the saved default, restoring the seeded file exactly.
    EXPECT_EQ(mimeapps(), originalMimeapps);

    // A second take-over saves what is current then over the same record.
    test::writeText(mimeappsPath(), "[Default Applications]\naudio/mpeg=third.desktop\n");
    ASSERT_FALSE(apply({{".mp3", true}}));
    EXPECT_EQ(records(), std::vector{previous(".mp3", "third.desktop")});
    ASSERT_FALSE(apply({{".mp3", false}}));
    // The give-back uses the newer saved value, not the first one.
    EXPECT_EQ(mimeapps(), "[Default Applications]\naudio/mpeg=third.desktop\n");
}

TEST_F(Associations, EachExtensionComesBackFromItsOwnRecord) {
    // A record of an earlier take-over that this test never touches.
    const AssociationValues wav{".wav", "w.desktop", "d", "i", "c", "m", "t", "a"};
    test::writeText(faPath, encodeAssociationRecord(wav));

    // New records follow the untouched .wav record in the order of the changes. .avi had no
    // default, so its record holds no ids.
    ASSERT_FALSE(apply({{".mp3", true}, {".avi", true}}));
    EXPECT_EQ(records(),
              (std::vector{wav, previous(".mp3", "other.desktop;"), previous(".avi", "")}));
    EXPECT_EQ(defaultFor("video/x-msvideo"), "brisk-player.desktop");

    ASSERT_FALSE(apply({{".mp3", false}, {".avi", false}}));
    EXPECT_EQ(mimeapps(), originalMimeapps);  // no entry for avi, as before

    test::writeText(mimeappsPath(), "[Default Applications]\nvideo/x-msvideo=v.desktop\n");
    ASSERT_FALSE(apply({{".mp3", true}, {".avi", true}}));
    // Each take-over saves what is default at that moment: nothing for audio/mpeg now, and
    // v.desktop for video/x-msvideo.
    EXPECT_EQ(records(), (std::vector{wav, previous(".mp3", ""), previous(".avi", "v.desktop")}));

    // Unticking one without a record leaves its type alone.
    const std::string before = mimeapps();
    // .mov was never taken over, so it has no record and unticking it changes nothing.
    ASSERT_FALSE(apply({{".mov", false}}));
    EXPECT_EQ(mimeapps(), before);
}

TEST_F(Associations, TypeSharedByTwoExtensionsStaysOursUntilBothAreUnticked) {
    ASSERT_FALSE(apply({{".mpg", true}}));
    ASSERT_FALSE(apply({{".mpeg", true}}));
    // By the second take-over brisk-player is already the default for video/mpeg, yet the test
    // expects the earlier viewer in both records.
    EXPECT_EQ(records(), (std::vector{previous(".mpg", "mpeg-viewer.desktop"),
                                      previous(".mpeg", "mpeg-viewer.desktop")}));
    ASSERT_FALSE(apply({{".mpg", false}}));
    // .mpeg is still ticked, so unticking .mpg leaves video/mpeg with brisk-player.
    EXPECT_EQ(defaultFor("video/mpeg"), "brisk-player.desktop");
    ASSERT_FALSE(apply({{".mpeg", false}}));
    EXPECT_EQ(mimeapps(), originalMimeapps);
}

TEST_F(Associations, LinkedMimeappsListStaysALink) {
    const std::string target = dir.path() + "dotfiles/mimeapps.list";
    ASSERT_FALSE(makeDirectories(dir.path() + "dotfiles"));
    test::writeText(target, originalMimeapps);
    std::filesystem::remove(mimeappsPath());
    // mimeapps.list becomes a link into the dotfiles folder. The write must go through to the
    // target instead of replacing the link with a file.
    std::filesystem::create_symlink(target, mimeappsPath());
    ASSERT_FALSE(apply({{".mp3", true}}));
    EXPECT_TRUE(std::filesystem::is_symlink(mimeappsPath()));
    EXPECT_EQ(defaultApplication(test::readText(target), "audio/mpeg"), "brisk-player.desktop");
}

TEST_F(Associations, FileErrorsEndTheStepNamingTheFile) {
    ASSERT_FALSE(apply({{".mp3", true}}));
    ::chmod(faPath.c_str(), 0444);
    // With fa.dat read-only, saving the .avi record fails, and the error must name fa.dat.
    FileError err = apply({{".avi", true}, {".mp3", false}});
    ASSERT_TRUE(err);
    EXPECT_NE(err->find(faPath), std::string::npos) << *err;
    // Nothing after the failed save was written.
    EXPECT_EQ(defaultFor("video/x-msvideo"), std::nullopt);
    EXPECT_EQ(defaultFor("audio/mpeg"), "brisk-player.desktop");

    ::chmod(faPath.c_str(), 0644);
    ::chmod(mimeappsPath().c_str(), 0444);
    // With fa.dat writable again and mimeapps.list read-only, the give-back fails while writing
    // the list, and the error must name it.
    err = apply({{".mp3", false}});
    ASSERT_TRUE(err);
    EXPECT_NE(err->find(mimeappsPath()), std::string::npos) << *err;
}

TEST(AssociationTicks, OnlyTicksThatDifferFromTheRememberedOnesChange) {
    // Index 0 stands for .mp3 and index 10 for .avi. A change is listed, in index order, for each
    // index where the two differ, and ticked takes the new value.
    std::vector<bool> remembered(32, false);
    std::vector<bool> now = remembered;
    EXPECT_TRUE(changedTicks(remembered, now).empty());
    remembered[0] = true;
    now[10] = true;
    const auto changes = changedTicks(remembered, now);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].extension, ".mp3");
    EXPECT_FALSE(changes[0].ticked);
    EXPECT_EQ(changes[1].extension, ".avi");
    EXPECT_TRUE(changes[1].ticked);
}

}  // namespace
}  // namespace brisk
