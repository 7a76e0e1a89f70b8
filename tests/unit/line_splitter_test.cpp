/*
 * Checks LineSplitter, which cuts chunks of engine output into lines for a callback and keeps an
 * unfinished tail in pending() between calls. CR LF ends one line, while LF CR, CR CR and LF LF
 * each end two. A CR at a chunk's end is remembered, so an LF at the next chunk's start still
 * pairs with it.
 */
#include "engine/line_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brisk {
namespace {

// Feeds every chunk to the same splitter, so lines that span chunks come out joined.
std::vector<std::string> split(LineSplitter& splitter, const std::vector<std::string>& chunks) {
    std::vector<std::string> lines;
    for (const std::string& chunk : chunks) {
        splitter.feed(chunk, [&](const std::string& line) { lines.push_back(line); });
    }
    return lines;
}

TEST(LineSplitter, SplitsAtTerminators) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        Lines want;
        std::string pending;
    };
    // In the zero-byte case everything from the zero byte to the chunk's end is dropped. The
    // pending tw is then finished by the next chunk into two.
    const Case cases[] = {
        {"lf", {"one\ntwo\n"}, {"one", "two"}, ""},
        {"cr lf counts once", {"one\r\ntwo\r\n"}, {"one", "two"}, ""},
        {"lf cr gives an empty line", {"one\n\rtwo\n"}, {"one", "", "two"}, ""},
        {"cr cr gives an empty line", {"one\r\rtwo\r"}, {"one", "", "two"}, ""},
        {"lf lf ends two lines", {"one\n\ntwo\n"}, {"one", "", "two"}, ""},
        {"third terminator is a new one", {"one\r\n\ntwo\n"}, {"one", "", "two"}, ""},
        {"unfinished tail stays", {"one\ntw"}, {"one"}, "tw"},
        {"tail completed by the next chunk", {"one\ntw", "o\nthr"}, {"one", "two"}, "thr"},
        {"cr at chunk end, lf in the next", {"one\r", "\ntwo\r\n"}, {"one", "two"}, ""},
        {"cr at chunk end, cr in the next", {"one\r", "\rtwo\n"}, {"one", "", "two"}, ""},
        {"text after a zero byte is dropped",
         {std::string("one\ntw\0o\nx", 10), "o\n"},
         {"one", "two"},
         ""},
        {"answer delivered once", {"ANS_PERCENT_POSITION=45\r\n"}, {"ANS_PERCENT_POSITION=45"}, ""},
        {"real status lines",
         {"A:   0.1 V:   0.1 A-V: -0.000 ct: -0.000   3/  3 ??% ??% ??,?% 0 0 \x1b[J\r",
          "\nANS_PERCENT_POSITION=35\n"},
         {"A:   0.1 V:   0.1 A-V: -0.000 ct: -0.000   3/  3 ??% ??% ??,?% 0 0 \x1b[J",
          "ANS_PERCENT_POSITION=35"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineSplitter splitter;
        EXPECT_EQ(split(splitter, c.chunks), c.want);
        EXPECT_EQ(splitter.pending(), c.pending);
    }
}

TEST(LineSplitter, EndlessLineStaysBounded) {
    LineSplitter splitter;
    std::vector<std::string> lines;
    const auto sink = [&](const std::string& line) { lines.push_back(line); };
    const std::string kilobyte(1024, 'z');
    // A full MiB without a terminator never lets the tail grow past kMaxPending.
    for (int i = 0; i < 1024; ++i) {
        splitter.feed(kilobyte, sink);
        ASSERT_LE(splitter.pending().size(), LineSplitter::kMaxPending);
    }
    EXPECT_TRUE(lines.empty());
    splitter.feed("zz\nnext line\n", sink);
    ASSERT_EQ(lines.size(), 2u);
    // The over-long line still comes out once its terminator arrives, cut to kMaxPending bytes.
    EXPECT_EQ(lines[0], std::string(LineSplitter::kMaxPending, 'z'));
    EXPECT_EQ(lines[1], "next line");
    EXPECT_TRUE(splitter.pending().empty());
}

TEST(LineSplitter, ClearForgetsTailAndPendingCr) {
    LineSplitter splitter;
    split(splitter, {"one\rtail"});
    splitter.clear();
    EXPECT_TRUE(splitter.pending().empty());
    split(splitter, {"two\r"});
    splitter.clear();
    // After clear the leading LF has no CR to pair with, so it ends an empty line of its own.
    EXPECT_EQ(split(splitter, {"\nx\n"}), (std::vector<std::string>{"", "x"}));
}

}  // namespace
}  // namespace brisk
