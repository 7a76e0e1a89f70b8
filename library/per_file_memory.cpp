#include "library/per_file_memory.h"

#include "app/context.h"
#include "app/windows.h"

namespace brisk {

void savePerFileMemory(AppContext&) {}
void applyPerFileMemory(AppContext&, Windows&) {}

}  // namespace brisk
