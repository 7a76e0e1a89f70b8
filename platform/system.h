#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "types/records.h"

namespace brisk {

// Today's date in local time.
Day today();

// Calendar conversion.
struct CivilDate {
    int year;
    int month;
    int day;
};
Day dayFromCivil(int year, int month, int day);
CivilDate civilFromDay(Day d);

// The fixed form written to files: yyyy-MM-dd.
std::string formatIsoDate(Day d);
// Accepts yyyy-MM-dd and the locale's short date format.
std::optional<Day> parseStoredDate(const std::string& text);

}  // namespace brisk
