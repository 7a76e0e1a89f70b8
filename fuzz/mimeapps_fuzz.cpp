// Any text as a mimeapps.list: setting a type's default makes it read back, removing it leaves
// none, and either done twice changes nothing more.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/desktop_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string mime = "audio/mpeg";
    (void)brisk::defaultApplication(text, mime);
    const std::string set = brisk::withDefaultApplication(text, mime, "brisk-player.desktop");
    FUZZ_CHECK(brisk::defaultApplication(set, mime) == "brisk-player.desktop");
    FUZZ_CHECK(brisk::withDefaultApplication(set, mime, "brisk-player.desktop") == set);
    const std::string removed = brisk::withDefaultApplication(set, mime, std::nullopt);
    FUZZ_CHECK(!brisk::defaultApplication(removed, mime));
    FUZZ_CHECK(brisk::withDefaultApplication(removed, mime, std::nullopt) == removed);
    return 0;
}
