// pl.txt as read back at start-up: the paths it names go into a playlist, and the file written
// for that playlist names the same paths again.
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "playlist/playlist_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    brisk::PlaylistTable table;
    for (const std::string& path : brisk::rememberedPaths(text)) {
        FUZZ_CHECK(path.size() > 2 && path.find('\0') == std::string::npos);
        brisk::addEntry(table, path);
    }
    std::vector<std::string> paths;
    for (const brisk::StreamInfob& entry : table.entries) {
        paths.push_back(entry.path);
    }
    FUZZ_CHECK(brisk::rememberedPaths(brisk::rememberedPlaylistText(table)) == paths);
    return 0;
}
