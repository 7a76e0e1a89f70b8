#pragma once

#include "types/records.h"

namespace brisk {

inline constexpr int kReminderDays = 30;

// Runs the 30-day reminder on the system record. Returns true when the update prompt is to
// be shown. The first run only records the day.
bool runUpdateReminder(BTSystem& system, Day today);

}  // namespace brisk
