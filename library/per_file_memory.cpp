#include "library/per_file_memory.h"

#include "context/context.h"

namespace brisk {

void savePerFileMemory(AppContext&) {}
void applyPerFileMemory(AppContext&) {}

}  // namespace brisk
