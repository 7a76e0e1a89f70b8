#include "app/shell_open.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace brisk {
namespace {

TEST(ShellOpen, PathOfARequestLine) {
    struct Case {
        const char* name;
        std::string line;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"quoted path", R"([Open("/media/a.avi")])", "/media/a.avi"},
        {"spaces kept", R"([Open("/my media/a b.avi")])", "/my media/a b.avi"},
        {"trailing spaces kept", R"([Open("/media/a.avi  ")])", "/media/a.avi  "},
        {"leading dash", R"([Open("-x.avi")])", "-x.avi"},
        {"non-ASCII bytes", "[Open(\"/m\xc3\xa9\xff/\xe6\x97\xa5.avi\")]",
         "/m\xc3\xa9\xff/\xe6\x97\xa5.avi"},
        {"carriage return in the path", "[Open(\"/a\rb.avi\")]", "/a\rb.avi"},
        {"cr lf end", "[Open(\"/media/a.avi\")]\r", "/media/a.avi"},
        {"text after the second quote ignored", R"([Open("/a.avi" "/b.avi")])", "/a.avi"},
        {"no second quote takes the rest", R"([Open("/media/a b.avi)])", "/media/a b.avi)]"},
        {"no second quote, cr lf end", "[Open(\"/media/a.avi\r", "/media/a.avi"},
        {"no quote at all", "[Open(/media/a.avi)]", std::nullopt},
        {"empty path", R"([Open("")])", std::nullopt},
        {"lone quote at the end", R"([Open(")", std::nullopt},
        {"other macro", R"([Play("/media/a.avi")])", std::nullopt},
        {"case differs", R"([open("/media/a.avi")])", std::nullopt},
        {"leading space", R"( [Open("/media/a.avi")])", std::nullopt},
        {"prefix cut short", R"([Open"/a.avi")", std::nullopt},
        {"empty line", "", std::nullopt},
        {"zero byte in the path", std::string("[Open(\"/a\0b\")]", 14), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(openRequestPath(c.line), c.want) << c.name;
    }
}

TEST(ShellOpen, PathsKeepTheirOrderAndSkipOtherLines) {
    std::vector<std::string> lines{R"([Open("/b.avi")])", "garbage", R"([Open("/a.avi")])",
                                   R"([Open(/c.avi)])", R"([Open("/b.avi")])"};
    EXPECT_EQ(openRequestPaths(lines), (std::vector<std::string>{"/b.avi", "/a.avi", "/b.avi"}));
}

TEST(ShellOpen, RequestLineCarriesThePathBackUnchanged) {
    for (std::string path :
         {"/my media/a b.avi", "/-x", "/m\xc3\xa9\xff.avi", "/a)].avi", "/a\rb", "/x("}) {
        auto line = openRequestLine(path);
        ASSERT_TRUE(line) << path;
        EXPECT_EQ(openRequestPath(*line), path);
    }
    // The form has no way to carry these.
    for (std::string path :
         {std::string("/a\"b"), std::string("/a\nb"), std::string("/a\0b", 4), std::string()}) {
        EXPECT_EQ(openRequestLine(path), std::nullopt);
    }
}

}  // namespace
}  // namespace brisk
