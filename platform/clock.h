#pragma once

#include <cstdint>
#include <string>

namespace brisk {

// Folder of the running executable, absolute, with a trailing '/'.
std::string programFolderFromExecutable();

// Milliseconds from a monotonic clock.
int64_t tickCount();
void sleepMs(int ms);

}  // namespace brisk
