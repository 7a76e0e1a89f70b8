// Any 1803 bytes as an fa.dat record: each value read fits its field, and the record written
// from them reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "prefs/association_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    bytes.resize(brisk::kAssociationRecordSize, '\0');
    const brisk::AssociationValues v = brisk::decodeAssociationRecord(bytes);
    FUZZ_CHECK(v.extension.size() <= brisk::kAssociationExtensionLength);
    for (const std::string* value : {&v.fileType, &v.description, &v.icon, &v.command,
                                     &v.ddeMessage, &v.ddeTopic, &v.ddeApplication}) {
        FUZZ_CHECK(value->size() <= brisk::kAssociationValueLength);
    }
    const std::string written = brisk::encodeAssociationRecord(v);
    FUZZ_CHECK(written.size() == brisk::kAssociationRecordSize);
    FUZZ_CHECK(brisk::decodeAssociationRecord(written) == v);
    return 0;
}
