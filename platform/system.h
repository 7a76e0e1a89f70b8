#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "types/records.h"

namespace brisk {

// Folder of the running executable, absolute, with a trailing '/'.
std::string programFolderFromExecutable();

// Milliseconds from a monotonic clock.
int64_t tickCount();
void sleepMs(int ms);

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
