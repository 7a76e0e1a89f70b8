#include <gtest/gtest.h>
#include <sys/stat.h>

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
    ASSERT_FALSE(writeFileAtomically(path, "short\r\n"));
    EXPECT_EQ(test::readText(path), "short\r\n");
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
        EXPECT_NE(err->find("no such folder/pref.INI"), std::string::npos);
        return;
    }
    test::TempFolder dir;
    std::string path = dir.path() + "pref.INI";
    test::writeText(path, "old");
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_TRUE(writeFileAtomically(path, "new"));
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(test::readText(path), "old");
}

TEST(Files, ReadOnlyFileIsLeftAsItIs) {
    test::TempFolder dir;
    std::string path = dir.path() + "pref.INI";
    test::writeText(path, "old\r\n");
    ::chmod(path.c_str(), 0444);
    auto err = writeFileAtomically(path, "new\r\n");
    ASSERT_TRUE(err);
    EXPECT_NE(err->find(path), std::string::npos) << *err;
    EXPECT_NE(err->find("read-only"), std::string::npos) << *err;
    EXPECT_EQ(test::readText(path), "old\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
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

TEST(Files, SplitLinesHandlesEveryLineEnd) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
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
    EXPECT_EQ(joinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(RecordFile, CreatesMissingFileAndKeepsRecordsInPlace) {
    test::TempFolder dir;
    std::string path = dir.path() + "ratings.dat";
    RecordFile f;
    ASSERT_FALSE(f.open(path, 260));
    EXPECT_TRUE(test::exists(path));
    EXPECT_EQ(f.count(), 0);
    ASSERT_FALSE(f.write(1, std::string(260, 'b')));
    ASSERT_FALSE(f.write(0, std::string(260, 'a')));
    EXPECT_EQ(f.count(), 2);
    std::string rec;
    ASSERT_FALSE(f.read(1, rec));
    EXPECT_EQ(rec, std::string(260, 'b'));
    EXPECT_TRUE(f.read(2, rec));                    // past the end
    EXPECT_TRUE(f.write(0, std::string(10, 'c')));  // wrong size
    f.close();
    EXPECT_EQ(std::filesystem::file_size(path), 520u);
}

}  // namespace
}  // namespace brisk
