// A language file: its entries and the text each one shows.
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/text.h"
#include "prefs/language_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Entries are split from the text languageFileText makes of the raw bytes, not from the bytes
    // themselves.
    const auto entries = brisk::languageEntries(brisk::languageFileText(text));
    FUZZ_CHECK(entries.size() <= static_cast<std::size_t>(brisk::kLanguageEntries));
    for (const std::string& entry : entries) {
        // Whatever line endings the file uses, neither CR nor LF may survive inside an entry.
        FUZZ_CHECK(entry.find_first_of("\r\n") == std::string::npos);
        (void)brisk::displayText(entry);
    }
    (void)brisk::languageNameOfFile(text);
    return 0;
}
