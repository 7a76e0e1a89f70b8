/*
 * Tests the guide browser's history list. recordNavigation records every address the browser
 * reaches, while backAddress and forwardAddress only name the neighbouring entry, which the
 * program then navigates to and records again. run replays that loop, so a Back step is a lookup
 * followed by a recorded navigation. The tests also cover case-insensitive matching of known
 * addresses and the size bound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/guide_history.h"

namespace brisk {
namespace {

// A step is an address the browser navigates to, or "<" / ">" for the address Back / Forward
// would ask for, navigated to in turn as the program does.
struct HistoryCase {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> entries;
    int position;
};

void run(GuideHistory& h, const std::string& step) {
    if (step == "<" || step == ">") {
        // With no entry in that direction the step does nothing, as "back at the first entry"
        // shows.
        auto target = step == "<" ? backAddress(h) : forwardAddress(h);
        if (target) {
            recordNavigation(h, *target);
        }
        return;
    }
    recordNavigation(h, step);
}

TEST(GuideHistory, RecordsNavigationsAsTheButtonsNeed) {
    // An address that matches an entry ignoring letter case only moves the position there. For
    // example, "a" after A, B moves to A at position 0, then C drops B and is appended, giving A,
    // C at position 1. The folding covers non-ASCII letters too, so Ä matches ä.
    const HistoryCase cases[] = {
        {"empty", {}, {}, -1},
        {"appends", {"A", "B", "C"}, {"A", "B", "C"}, 2},
        {"back moves onto the entry", {"A", "B", "C", "<"}, {"A", "B", "C"}, 1},
        {"a link after back drops the rest", {"A", "B", "C", "<", "D"}, {"A", "B", "D"}, 2},
        {"back twice then forward", {"A", "B", "C", "<", "<", ">"}, {"A", "B", "C"}, 1},
        {"back at the first entry", {"A", "<", "<"}, {"A"}, 0},
        {"forward at the last entry", {"A", "B", ">"}, {"A", "B"}, 1},
        {"other letter case only moves",
         {"http://h/A", "http://h/B", "HTTP://H/a"},
         {"http://h/A", "http://h/B"},
         0},
        {"first occurrence wins", {"A", "B", "a", "C"}, {"A", "C"}, 1},
        {"non-ASCII case folds",
         {"http://h/\xc3\x84", "x", "http://h/\xc3\xa4"},
         {"http://h/\xc3\x84", "x"},
         0},
    };
    for (const HistoryCase& c : cases) {
        GuideHistory h;
        for (const std::string& step : c.steps) {
            run(h, step);
        }
        EXPECT_EQ(h.entries, c.entries) << c.name;
        EXPECT_EQ(h.position, c.position) << c.name;
    }
}

TEST(GuideHistory, ALoopOfNewAddressesStaysBounded) {
    GuideHistory h;
    for (int i = 1; i <= 1000; ++i) {
        recordNavigation(h, "http://127.0.0.1/loop/" + std::to_string(i));
        ASSERT_LE(h.entries.size(), kGuideHistoryLimit);
    }
    // The oldest entries are dropped, so the last kGuideHistoryLimit addresses remain, starting at
    // number 1001 minus the limit.
    ASSERT_EQ(h.entries.size(), kGuideHistoryLimit);
    EXPECT_EQ(h.position, static_cast<int>(kGuideHistoryLimit) - 1);
    EXPECT_EQ(h.entries.back(), "http://127.0.0.1/loop/1000");
    EXPECT_EQ(h.entries.front(),
              "http://127.0.0.1/loop/" + std::to_string(1001 - kGuideHistoryLimit));
    EXPECT_EQ(backAddress(h), "http://127.0.0.1/loop/999");
    EXPECT_EQ(forwardAddress(h), std::nullopt);
    // Back into the kept part, then a new address: the forward part goes, the bound holds.
    recordNavigation(h, "http://127.0.0.1/loop/950");
    recordNavigation(h, "http://127.0.0.1/elsewhere");
    EXPECT_EQ(h.entries.back(), "http://127.0.0.1/elsewhere");
    EXPECT_EQ(h.position, static_cast<int>(h.entries.size()) - 1);
    // Back from the new address names 950, so entries 951 to 1000 were dropped.
    EXPECT_EQ(*backAddress(h), "http://127.0.0.1/loop/950");
}

}  // namespace
}  // namespace brisk
