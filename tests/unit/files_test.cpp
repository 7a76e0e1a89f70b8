/*
 * Tests the file helpers: atomic whole-file replacement and its failure cases, clean-up of
 * temporaries left by dead writers, copying and renaming that never replace an existing file,
 * folder listing, line splitting, and the fixed-size RecordFile. writeFileAtomically returns an
 * optional error that is empty on success, and renameWithoutReplacing returns an errno value. Each
 * test works in its own TempFolder. Some tests change modes with chmod, and one forks a writer
 * that dies midway.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/files.h"
#include "platform/record_file.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    test::TempFolder dir;
    std::string path = dir.path() + "pref.INI";
    test::writeText(path, std::string(10000, 'x'));
    // An empty result means success; the 10000-byte file shrinks to exactly the new text.
    ASSERT_FALSE(writeFileAtomically(path, "short\r\n"));
    EXPECT_EQ(test::readText(path), "short\r\n");
    // Only pref.INI may remain, so the write's temporary file must be gone.
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(Files, WriteIntoReadOnlyFolderFailsAndKeepsTheOldFile) {
    if (::geteuid() == 0) {
        // root ignores folder permissions; a missing folder shows the same path instead
        test::TempFolder dir;
        auto err = writeFileAtomically(dir.path() + "no such folder/pref.INI", "x");
        ASSERT_TRUE(err);
        // The error text names the path the write failed on.
        EXPECT_NE(err->find("no such folder/pref.INI"), std::string::npos);
        return;
    }
    test::TempFolder dir;
    std::string path = dir.path() + "pref.INI";
    test::writeText(path, "old");
    ::chmod(dir.path().c_str(), 0555);
    // A set result is an error; the folder mode is restored before the old content is checked.
    EXPECT_TRUE(writeFileAtomically(path, "new"));
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(test::readText(path), "old");
}

TEST(Files, ReadOnlyFileOrFolderIsLeftAsItIs) {
    test::TempFolder dir;
    std::string path = dir.path() + "pref.INI";
    test::writeText(path, "old\r\n");
    ::chmod(path.c_str(), 0444);
    // This case also runs as root, which can open a 0444 file for writing, so the refusal has to
    // come from the mode bits.
    auto err = writeFileAtomically(path, "new\r\n");
    ASSERT_TRUE(err);
    EXPECT_NE(err->find(path), std::string::npos) << *err;
    EXPECT_NE(err->find("read-only"), std::string::npos) << *err;
    EXPECT_EQ(test::readText(path), "old\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mode stays 0444, and the folder holds only the original file.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    // A folder without write permission keeps its file, for root too.
    ::chmod(path.c_str(), 0644);
    ::chmod(dir.path().c_str(), 0555);
    err = writeFileAtomically(path, "new\r\n");
    ::chmod(dir.path().c_str(), 0755);
    ASSERT_TRUE(err);
    EXPECT_NE(err->find(path), std::string::npos) << *err;
    EXPECT_EQ(test::readText(path), "old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    // A writable file keeps its mode through the rewrite.
    ::chmod(path.c_str(), 0640);
    ASSERT_FALSE(writeFileAtomically(path, "new\r\n"));
    EXPECT_EQ(test::readText(path), "new\r\n");
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A stale temporary is named after one of the given files, as name.tmp<pid>-<number>, where the
// pid belongs to no running process or is this process's own.
TEST(Files, StaleTemporariesOfOurFilesAreRemovedAndNothingElse) {
    test::TempFolder dir;
    namespace fs = std::filesystem;
    // Only this folder is scanned, because every path given to removeStaleTemporaries lies in it.
    const std::string save = dir.path() + "save/";
    // No process has a number this high, so these were left by a writer that is gone.
    const std::vector<std::string> stale = {
        "pref.INI.tmp99999999-123", "sk.txt.tmp99999999-0", "pl.txt.tmp99999998-4294967295",
        "pref.INI.tmp" + std::to_string(::getpid()) + "-7"};  // an earlier run with our number
    // These are kept. A live pid (1) is kept. So are names with an empty or non-numeric part,
    // trailing letters, an extra suffix, upper-case TMP, an extra leading character, a base name
    // not in the list, or no pid at all.
    const std::vector<std::string> kept = {
        "pref.INI",
        "pl.txt",
        "pref.INI.tmp1-5",  // a process that still runs may be writing it
        "pref.INI.tmp99999999-",
        "pref.INI.tmp-5",
        "pref.INI.tmp99999999-12x",
        "pref.INI.tmp99999999-1.bak",
        "pref.INI.TMP99999999-1",
        "pref.INI.tmpx-1",
        "xpref.INI.tmp99999999-1",
        "ratings.dat.tmp99999999-1",
        "notes.tmp",
    };
    for (const auto& name : stale) {
        test::writeText(save + name, std::string(3000, 'x'));
    }
    for (const auto& name : kept) {
        test::writeText(save + name, "keep");
    }
    // Folders, files in subfolders, files outside the save folder, and symlinks all stay, even
    // when their names match the pattern.
    fs::create_directories(save + "pref.INI.tmp99999999-9");         // a folder
    test::writeText(save + "sub/pref.INI.tmp99999999-1", "keep");    // not our folder
    test::writeText(dir.path() + "pref.INI.tmp99999999-1", "keep");  // nor this one
    fs::create_symlink(dir.path() + "pref.INI.tmp99999999-1", save + "pl.txt.tmp99999999-2");

    // Only these three base names are matched, so the ratings.dat temporary survives.
    removeStaleTemporaries({save + "pref.INI", save + "sk.txt", save + "pl.txt"});

    for (const auto& name : stale) {
        EXPECT_FALSE(test::exists(save + name)) << name;
    }
    for (const auto& name : kept) {
        EXPECT_EQ(test::readText(save + name), "keep") << name;
    }
    EXPECT_TRUE(fs::is_directory(save + "pref.INI.tmp99999999-9"));
    EXPECT_TRUE(test::exists(save + "sub/pref.INI.tmp99999999-1"));
    EXPECT_TRUE(fs::is_symlink(save + "pl.txt.tmp99999999-2"));
    EXPECT_EQ(test::readText(dir.path() + "pref.INI.tmp99999999-1"), "keep");
    // A missing folder is no error.
    removeStaleTemporaries({dir.path() + "no such folder/pref.INI"});
}

TEST(Files, TemporaryOfAWriteKilledMidwayIsRemovedLater) {
    test::TempFolder dir;
    const std::string path = dir.path() + "pref.INI";
    test::writeText(path, "old");
    // The forked child writes under a 4096-byte file size limit. Going past it raises SIGXFSZ,
    // whose default action kills the child and leaves its temporary behind. The core limit of 0
    // keeps a core file out of the folder.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The file size limit kills the writer in the middle of its temporary file.
        struct rlimit none {
            0, 0
        };
        ::setrlimit(RLIMIT_CORE, &none);
        struct rlimit small {
            4096, 4096
        };
        ::setrlimit(RLIMIT_FSIZE, &small);
        writeFileAtomically(path, std::string(100000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must have died by a signal, not reached _exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) {
        names.push_back(e.path().filename().string());
    }
    // pref.INI plus the half-written temporary.
    ASSERT_EQ(names.size(), 2u);
    // The child's pid is no longer running, so its temporary is stale; pref.INI keeps its old
    // content.
    removeStaleTemporaries({path});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(test::readText(path), "old");
}

TEST(Files, CopyToANewFileNeverReplacesAndLeavesNothingWhenItFails) {
    test::TempFolder dir;
    const std::string source = dir.path() + "source.bin";
    // 3 MiB, so the copy spans more than one progress report and can be stopped after the first.
    const std::string data(3 << 20, 'd');
    test::writeText(source, data);
    std::filesystem::create_directories(dir.path() + "folder");
    test::writeText(dir.path() + "taken", "kept");
    const struct {
        const char* what;
        std::string from;
        std::string to;
        bool stopAtOnce;
    } failing[] = {
        {"source gone", dir.path() + "gone", dir.path() + "a", false},
        {"source is a folder", dir.path() + "folder", dir.path() + "b", false},
        {"target exists", source, dir.path() + "taken", false},
        {"target folder missing", source, dir.path() + "none/c", false},
        {"stopped after the first chunk", source, dir.path() + "d", true},
    };
    for (const auto& f : failing) {
        const CopyResult r =
            copyToNewFile(f.from, f.to, [&](int64_t, int64_t) { return !f.stopAtOnce; });
        // Every failing case reports an error or a stop, and stopped is set only when the callback
        // asked for it.
        EXPECT_TRUE(r.error.has_value() || r.stopped) << f.what;
        EXPECT_EQ(r.stopped, f.stopAtOnce) << f.what;
    }
    EXPECT_EQ(test::readText(dir.path() + "taken"), "kept");
    // Failed or stopped copies leave no target file behind; c cannot exist, because its folder is
    // missing.
    for (const char* name : {"a", "b", "d"}) {
        EXPECT_FALSE(test::exists(dir.path() + name)) << name;
    }

    std::vector<int64_t> seen;
    const CopyResult whole =
        copyToNewFile(source, dir.path() + "e", [&](int64_t done, int64_t total) {
            EXPECT_EQ(total, static_cast<int64_t>(data.size()));
            seen.push_back(done);
            return true;
        });
    EXPECT_FALSE(whole.error);
    EXPECT_EQ(test::readText(dir.path() + "e"), data);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), static_cast<int64_t>(data.size()));

    // A rename onto a taken name fails and keeps both files.
    EXPECT_EQ(renameWithoutReplacing(dir.path() + "e", dir.path() + "taken"), EEXIST);
    EXPECT_EQ(test::readText(dir.path() + "taken"), "kept");
    EXPECT_TRUE(test::exists(dir.path() + "e"));
    EXPECT_EQ(renameWithoutReplacing(dir.path() + "e", dir.path() + "f"), 0);
    EXPECT_FALSE(test::exists(dir.path() + "e"));
}

// Only regular files and symlinks that resolve to one are listed; folders, links to folders and
// dangling links are left out. A missing folder gives an empty list. The names are sorted, so no
// listing order is assumed.
TEST(Files, FolderListingHoldsRegularFilesAndLinksToThem) {
    test::TempFolder dir;
    test::writeText(dir.path() + "plain", "x");
    std::filesystem::create_directories(dir.path() + "sub");
    std::filesystem::create_symlink(dir.path() + "plain", dir.path() + "link");
    std::filesystem::create_symlink(dir.path() + "sub", dir.path() + "folder link");
    std::filesystem::create_symlink(dir.path() + "nowhere", dir.path() + "dangling");
    std::vector<std::string> names = listFolderFiles(dir.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"link", "plain"}));
    EXPECT_TRUE(listFolderFiles(dir.path() + "missing/").empty());
}

TEST(Files, SplitLinesHandlesEveryLineEnd) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // CR LF, LF and CR each end a line, and a final line end adds no empty line. Blank lines and
    // spaces inside lines are kept.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {" keep blanks \r\n", {" keep blanks "}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitLines(c.text), c.lines) << testing::PrintToString(c.text);
    }
    // Every line, the last included, ends in CR LF.
    EXPECT_EQ(joinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(RecordFile, CreatesMissingFileAndKeepsRecordsInPlace) {
    test::TempFolder dir;
    std::string path = dir.path() + "ratings.dat";
    RecordFile f;
    // Opening with a record size of 260 creates the missing file; an empty result means success.
    ASSERT_FALSE(f.open(path, 260));
    EXPECT_TRUE(test::exists(path));
    EXPECT_EQ(f.count(), 0);
    ASSERT_FALSE(f.write(1, std::string(260, 'b')));
    ASSERT_FALSE(f.write(0, std::string(260, 'a')));
    EXPECT_EQ(f.count(), 2);
    std::string rec;
    ASSERT_FALSE(f.read(1, rec));
    EXPECT_EQ(rec, std::string(260, 'b'));
    // read and write return true on failure: index 2 lies past the two records, and 10 bytes do
    // not match the 260-byte record size.
    EXPECT_TRUE(f.read(2, rec));                    // past the end
    EXPECT_TRUE(f.write(0, std::string(10, 'c')));  // wrong size
    f.close();
    // Two records of 260 bytes make 520 bytes; the rejected write added nothing.
    EXPECT_EQ(std::filesystem::file_size(path), 520u);
}

}  // namespace
}  // namespace brisk
