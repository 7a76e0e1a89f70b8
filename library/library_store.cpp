#include "library/library_store.h"

#include "app/context.h"

namespace brisk {

void loadMediaLibrary(AppContext&) {}

}  // namespace brisk
