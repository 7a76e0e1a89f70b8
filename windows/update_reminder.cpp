#include "windows/update_reminder.h"

namespace brisk {

bool runUpdateReminder(BTSystem& system, Day today) {
    // A missing date counts as long ago.
    bool due = system.firstTime || !system.lastUpdate ||
               today.value - system.lastUpdate->value >= kReminderDays;
    if (!due) {
        return false;
    }
    bool show = !system.firstTime;
    system.firstTime = false;
    system.lastUpdate = today;
    return show;
}

}  // namespace brisk
