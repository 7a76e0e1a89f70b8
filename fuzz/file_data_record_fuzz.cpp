// Any 720 bytes as an fd.dat record: the values read are in their ranges, and the record written
// from them reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "library/file_data_records.h"

namespace {

bool inRange(int v) {
    return v >= 0 && v <= 1000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    bytes.resize(brisk::kFileDataRecordSize, '\0');
    const brisk::FileDataRecord r = brisk::decodeFileDataRecord(bytes);
    FUZZ_CHECK(r.path.size() <= brisk::kRecordPathLength);
    FUZZ_CHECK(r.bookmarks.size() <= brisk::kMaxBookmarks);
    for (int v : r.bookmarks) {
        FUZZ_CHECK(inRange(v));
    }
    for (int v : r.equalizer) {
        FUZZ_CHECK(inRange(v));
    }
    for (int v : r.colours) {
        FUZZ_CHECK(inRange(v));
    }
    FUZZ_CHECK(inRange(r.volume));
    const std::string written = brisk::encodeFileDataRecord(r);
    FUZZ_CHECK(written.size() == brisk::kFileDataRecordSize);
    FUZZ_CHECK(brisk::decodeFileDataRecord(written) == r);
    return 0;
}
