/*
 * Checks the line format that carries file paths to a running instance. openRequestLine builds a
 * line, openRequestPath and openRequestPaths read paths back from lines, and startRequests makes
 * command-line paths absolute and keeps each line within kChannelMaxBytes. There are two forms:
 * [Open("…")] takes the bytes between the quotes as they stand, and [OpenEscaped("…")] decodes %XX
 * hex escapes and must end exactly in ")]". takePassedClaim reads and removes
 * BRISK_CLAIMED_CHANNEL.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/open_request.h"
#include "app/single_instance.h"

namespace brisk {
namespace {

using namespace std::string_literals;

TEST(ShellOpen, PathOfARequestLine) {
    struct Case {
        const char* name;
        std::string line;
        std::optional<std::string> want;
    };
    // In the plain form the path ends at the next quote, or runs to the end of the line when there
    // is none. A final CR is dropped, but a CR inside the path stays. An empty path, a zero byte,
    // another macro name, a different case or a leading space is refused.
    const Case cases[] = {
        {"quoted path", R"([Open("/media/a.avi")])", "/media/a.avi"},
        {"spaces kept", R"([Open("/my media/a b.avi")])", "/my media/a b.avi"},
        {"trailing spaces kept", R"([Open("/media/a.avi  ")])", "/media/a.avi  "},
        {"leading dash", R"([Open("-x.avi")])", "-x.avi"},
        {"non-ASCII bytes", "[Open(\"/m\xc3\xa9\xff/\xe6\x97\xa5.avi\")]",
         "/m\xc3\xa9\xff/\xe6\x97\xa5.avi"},
        {"percent signs are plain text", R"([Open("/100%22.avi")])", "/100%22.avi"},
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
        {"zero byte in the path", "[Open(\"/a\0b\")]"s, std::nullopt},

        {"escaped quote", R"([OpenEscaped("/a%22b.avi")])", "/a\"b.avi"},
        {"escaped line feed, cr lf end", "[OpenEscaped(\"/a%0Ab\")]\r", "/a\nb"},
        {"escaped cr at the end of the path", "[OpenEscaped(\"/a%0D\")]\r", "/a\r"},
        {"lower-case digits", R"([OpenEscaped("/%c3%a9%FF")])", "/\xc3\xa9\xff"},
        {"other bytes stand for themselves", "[OpenEscaped(\"-a b)]\xc3\xa9\xff\")]",
         "-a b)]\xc3\xa9\xff"},
        {"escaped percent sign", R"([OpenEscaped("/%2522")])", "/%22"},
        {"percent sign at the end", R"([OpenEscaped("/a%")])", std::nullopt},
        {"one digit", R"([OpenEscaped("/a%4")])", std::nullopt},
        {"digit and quote", R"([OpenEscaped("/a%4"")])", std::nullopt},
        {"not hexadecimal", R"([OpenEscaped("/a%G1")])", std::nullopt},
        {"sign", R"([OpenEscaped("/a%-1")])", std::nullopt},
        {"space before a digit", R"([OpenEscaped("/a% 1")])", std::nullopt},
        {"hexadecimal prefix", R"([OpenEscaped("/a%0x41")])", std::nullopt},
        {"two percent signs", R"([OpenEscaped("/a%%41")])", std::nullopt},
        {"escaped zero byte", R"([OpenEscaped("/a%00b")])", std::nullopt},
        {"raw zero byte", "[OpenEscaped(\"/a\0b\")]"s, std::nullopt},
        {"raw quote", R"([OpenEscaped("/a"b")])", std::nullopt},
        {"empty escaped path", R"([OpenEscaped("")])", std::nullopt},
        {"quote shared by both ends", R"([OpenEscaped(")])", std::nullopt},
        {"no end", R"([OpenEscaped("/a.avi)", std::nullopt},
        {"end cut short", R"([OpenEscaped("/a.avi"))", std::nullopt},
        {"text after the end", R"([OpenEscaped("/a.avi")] )", std::nullopt},
        {"escaped without quotes", R"([OpenEscaped(/a.avi)])", std::nullopt},
        {"escaped, case differs", R"([openEscaped("/a.avi")])", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(openRequestPath(c.line), c.want) << c.name;
    }
}

TEST(ShellOpen, PathsKeepTheirOrderAndSkipOtherLines) {
    std::vector<std::string> lines{R"([Open("/b.avi")])",       "garbage",
                                   R"([OpenEscaped("/a%22")])", R"([Open(/c.avi)])",
                                   R"([OpenEscaped("/%")])",    R"([Open("/b.avi")])"};
    // Lines that fail are skipped; order and duplicates are kept.
    EXPECT_EQ(openRequestPaths(lines), (std::vector<std::string>{"/b.avi", "/a\"", "/b.avi"}));
}

TEST(ShellOpen, RequestLineCarriesAnyPathBackUnchanged) {
    std::string everyByte;
    // Builds every byte from 1 to 255.
    for (int c = 1; c < 256; ++c) {
        everyByte += static_cast<char>(c);
    }
    struct Case {
        std::string path;
        bool escaped;
    };
    // In these cases, paths with a quote or line feed take the escaped form; the others take the
    // plain form.
    const Case cases[] = {
        {"/my media/a b.avi", false},
        {"-x.avi", false},
        {"/a)].avi", false},
        {"/x(", false},
        {"/m\xc3\xa9\xff\xfe.avi", false},
        {"/a\rb", false},
        {"/a\r", false},
        {"/100%22.avi", false},
        {"/a\"b.avi", true},
        {"\"", true},
        {"/a\nb.avi", true},
        {"/q\"%22 %4\")].avi%", true},
        {"-\"\r\n\xff\xfe \xc3\xa9.avi\r", true},
        {everyByte, true},
    };
    for (const Case& c : cases) {
        auto line = openRequestLine(c.path);
        ASSERT_TRUE(line) << c.path;
        EXPECT_EQ(line->starts_with("[OpenEscaped(\""), c.escaped) << *line;
        if (c.escaped) {
            // Printable ASCII only, so no channel or terminal can bend it.
            for (char b : *line) {
                EXPECT_TRUE(b >= 0x20 && b <= 0x7e) << *line;
            }
        }
        EXPECT_EQ(line->find('\n'), std::string::npos) << *line;
        EXPECT_EQ(openRequestPath(*line), c.path) << *line;
        // An added CR, as at a CRLF line end, still gives the same path back.
        EXPECT_EQ(openRequestPath(*line + "\r"), c.path) << *line;
    }
    // No file has these names.
    EXPECT_EQ(openRequestLine(""), std::nullopt);
    EXPECT_EQ(openRequestLine("/a\0b"s), std::nullopt);
}

TEST(ShellOpen, StartRequestsMakePathsAbsoluteOrSayWhyNot) {
    // Relative names are joined to the working folder and absolute ones are kept. The empty name
    // yields no line and no refusal, so four inputs give three lines.
    StartRequests r = startRequests({"a b.avi", "", "-x\".avi", "/abs/\nz.avi"}, "/work dir/");
    EXPECT_TRUE(r.refused.empty());
    EXPECT_EQ(
        openRequestPaths(r.lines),
        (std::vector<std::string>{"/work dir/a b.avi", "/work dir/-x\".avi", "/abs/\nz.avi"}));

    // Without a working folder a relative path would name another file in the instance.
    r = startRequests({"lost.avi", "/abs/z.avi"}, "");
    EXPECT_EQ(openRequestPaths(r.lines), (std::vector<std::string>{"/abs/z.avi"}));
    ASSERT_EQ(r.refused.size(), 1u);
    EXPECT_NE(r.refused[0].find("\"lost.avi\""), std::string::npos) << r.refused[0];

    // The bound is on the request line with its LF: "[OpenEscaped(\"" and "\")]" around a path
    // whose quotes take three bytes each.
    const std::size_t quotes = 20000;
    // 19 counts the 14 bytes of [OpenEscaped(", the 3 of ")], the LF and the leading slash. Each
    // quote becomes %22, three bytes, so this path fills the bound exactly and one more byte is
    // refused.
    const std::string fits =
        "/" + std::string(quotes, '"') + std::string(kChannelMaxBytes - 19 - 3 * quotes, 'a');
    r = startRequests({fits, fits + "a"}, "/");
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].size() + 1, kChannelMaxBytes);
    EXPECT_EQ(openRequestPaths(r.lines), (std::vector<std::string>{fits}));
    EXPECT_EQ(r.refused.size(), 1u);
}

// The claim brisk-player passes to the window program: none at all, one for a start without the
// channel, and ones that cannot be taken over, which leave the program running on its own.
TEST(ShellOpen, PassedClaimIsTakenOnceAndBadOnesRunAlone) {
    ::unsetenv("BRISK_CLAIMED_CHANNEL");
    EXPECT_FALSE(takePassedClaim().has_value());
    // Each of these values gives an Instance role with no lock held and no listener open. The
    // variable is removed, so a second call finds nothing.
    for (const char* value : {"none", "", "x y /tmp/s", "-1 -1 /tmp/s", "987 988 /nowhere/s"}) {
        ::setenv("BRISK_CLAIMED_CHANNEL", value, 1);
        std::optional<InstanceClaim> claim = takePassedClaim();
        ASSERT_TRUE(claim.has_value()) << value;
        EXPECT_EQ(claim->role, InstanceClaim::Role::Instance) << value;
        EXPECT_FALSE(claim->lock.held()) << value;
        EXPECT_FALSE(claim->listener.isOpen()) << value;
        EXPECT_EQ(std::getenv("BRISK_CLAIMED_CHANNEL"), nullptr) << value;
    }
}

}  // namespace
}  // namespace brisk
