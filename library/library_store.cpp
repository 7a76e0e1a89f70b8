/*
 * Rebuilds the library table from the folder listing, deletes leftover partial copies, and queues
 * each remaining file for scanning.
 */
#include "library/library_store.h"

#include <cstdio>

#include "context/context.h"
#include "engine/scanner.h"

namespace brisk {

void loadMediaLibrary(AppContext& ctx) {
    LibraryTable& table = ctx.library;
    table.items.clear();
    table.selected = -1;
    table.current = -1;
    const std::string folder = ctx.path("bin/library/");
    std::vector<std::string> unfinished;
    const std::vector<std::string> names = libraryFolderNames(folder, &unfinished);
    for (const std::string& name : unfinished) {
        // A failed removal is ignored, and the copy left behind is listed and removed again on the
        // next load.
        std::remove((folder + name).c_str());
    }
    table.items.reserve(names.size());
    for (const std::string& name : names) {
        queueForScan(ctx, appendLibraryItem(table, name), ScanKind::Library);
    }
    if (!table.items.empty()) {
        table.current = 0;
    }
}

}  // namespace brisk
