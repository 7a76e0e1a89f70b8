// A record file with any content and length: every whole record reads back at its size, reads
// past the end are refused, and a record written after the last one is read back as written.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/record_file.h"

namespace {

const std::string& scratchFile() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir != nullptr ? dir : "/tmp") + "/brisk-fuzz-records-" +
               std::to_string(::getpid()) + ".dat";
    }();
    return path;
}

// Plainly, without the syncing of the program's own writer: this runs thousands of times.
void writeScratch(const std::string& path, const std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(content.data(), 1, content.size(), file) == content.size());
    FUZZ_CHECK(std::fclose(file) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const auto recordSize = input.ConsumeIntegralInRange<std::size_t>(1, 64);
    const std::string content = input.ConsumeRemainingBytesAsString();
    const std::string& path = scratchFile();
    writeScratch(path, content);

    brisk::RecordFile file;
    FUZZ_CHECK(!file.open(path, recordSize));
    const int64_t count = file.count();
    FUZZ_CHECK(count == static_cast<int64_t>(content.size() / recordSize));
    std::string record;
    for (int64_t i = 0; i < count; ++i) {
        FUZZ_CHECK(!file.read(i, record));
        FUZZ_CHECK(record == content.substr(static_cast<std::size_t>(i) * recordSize, recordSize));
    }
    FUZZ_CHECK(file.read(count, record).has_value());
    FUZZ_CHECK(file.read(-1, record).has_value());

    const std::string added(recordSize, 'r');
    FUZZ_CHECK(!file.write(count, added));
    FUZZ_CHECK(file.count() == count + 1);
    FUZZ_CHECK(!file.read(count, record) && record == added);
    FUZZ_CHECK(file.write(0, added + "x").has_value());
    file.close();
    ::unlink(path.c_str());
    return 0;
}
