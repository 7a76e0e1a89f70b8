#include "library/library_store.h"

#include "context/context.h"

namespace brisk {

void loadMediaLibrary(AppContext&) {}

}  // namespace brisk
