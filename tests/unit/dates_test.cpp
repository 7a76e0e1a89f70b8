/*
 * Checks the conversion between day counts and civil dates, the parsing of stored date text, and
 * the update reminder's thirty-day rule. Each reminder case runs runUpdateReminder on a fresh
 * BTSystem and then reads back the firstTime flag and lastUpdate day it leaves.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "platform/system.h"
#include "windows/update_reminder.h"

namespace brisk {
namespace {

TEST(Dates, CivilDaysRoundTripAndFixedForm) {
    // Steps of 997 days over about 800000 days each way cross many month, leap-year and century
    // edges without visiting every day.
    for (int64_t d = -800000; d < 800000; d += 997) {
        CivilDate c = civilFromDay(Day{d});
        EXPECT_EQ(dayFromCivil(c.year, c.month, c.day).value, d);
    }
    EXPECT_EQ(dayFromCivil(1970, 1, 1).value, 0);
    EXPECT_EQ(formatIsoDate(dayFromCivil(2026, 2, 28)), "2026-02-28");
    // 2024 is a leap year, so 28 February to 1 March is two days.
    EXPECT_EQ(dayFromCivil(2024, 3, 1).value - dayFromCivil(2024, 2, 28).value, 2);
}

TEST(Dates, StoredDateAcceptsFixedFormAndLocaleShortForm) {
    EXPECT_EQ(parseStoredDate("2026-12-12"), dayFromCivil(2026, 12, 12));
    QDate q(2025, 7, 4);
    std::string localeText =
        QLocale::system().toString(q, QLocale::ShortFormat).toLocal8Bit().toStdString();
    // The locale decides the short form, so the failure message prints the text that was tried.
    EXPECT_EQ(parseStoredDate(localeText), dayFromCivil(2025, 7, 4)) << localeText;
    for (const char* bad : {"", "abc", "2026-13-01", "2026-02-30", "2026-12-12x", "12"}) {
        EXPECT_EQ(parseStoredDate(bad), std::nullopt) << bad;
    }
}

TEST(UpdateReminder, PromptsEveryThirtyDaysButNeverOnTheFirstRun) {
    const Day today = dayFromCivil(2026, 12, 12);
    struct Case {
        const char* name;
        bool firstTime;
        std::optional<Day> last;
        bool prompt;
        bool dateReset;
    };
    // The first run never prompts, even with a date 400 days old, but still resets the date. A
    // last date ahead of today neither prompts nor resets, and a missing date prompts.
    const Case cases[] = {
        {"first run", true, Day{today.value - 400}, false, true},
        {"29 days", false, Day{today.value - 29}, false, false},
        {"30 days", false, Day{today.value - 30}, true, true},
        {"future date", false, Day{today.value + 5}, false, false},
        {"no date", false, std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        BTSystem sys;
        sys.firstTime = c.firstTime;
        sys.lastUpdate = c.last;
        EXPECT_EQ(runUpdateReminder(sys, today), c.prompt) << c.name;
        // Every case clears firstTime, whatever it started as.
        EXPECT_FALSE(sys.firstTime) << c.name;
        EXPECT_EQ(sys.lastUpdate == today, c.dateReset) << c.name;
        // A second run on the same day does nothing.
        EXPECT_FALSE(runUpdateReminder(sys, today)) << c.name;
    }
}

}  // namespace
}  // namespace brisk
