// INI text as read from disk: reading keys, writing one and writing the file back. What is
// written back reads the same again.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(16);
    const std::string key = input.ConsumeRandomLengthString(16);
    const std::string value = input.ConsumeRandomLengthString(32);
    const std::string text = input.ConsumeRemainingBytesAsString();

    brisk::IniDocument doc = brisk::IniDocument::parse(text);
    (void)doc.read(section, key, "fallback");
    (void)doc.value("Options", "Skin");
    const std::string once = doc.serialize();
    FUZZ_CHECK(brisk::IniDocument::parse(once).serialize() == once);

    doc.write(section, key, value);
    const auto back = doc.value(section, key);
    FUZZ_CHECK(back.has_value());
    const std::string again = brisk::IniDocument::parse(doc.serialize()).serialize();
    FUZZ_CHECK(brisk::IniDocument::parse(again).serialize() == again);
    return 0;
}
