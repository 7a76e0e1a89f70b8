// Picture bytes through the PNG decoder: a picture or an error naming the file, within the
// size limits. The chunk checksums are made right first, or nearly every changed input would
// stop at the first checksum.
#include <zlib.h>

#include <cstdint>
#include <string>

#include "fuzz/image_check.h"

namespace {

uint32_t bigEndian(const std::string& d, std::size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(d[at])) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 3]));
}

void fixChecksums(std::string& d) {
    std::size_t at = 8;  // past the signature
    while (at + 12 <= d.size()) {
        const std::size_t length = bigEndian(d, at);
        if (length > d.size() - at - 12) {
            return;
        }
        const auto* typeAndData = reinterpret_cast<const Bytef*>(d.data() + at + 4);
        const uLong crc = crc32(0, typeAndData, static_cast<uInt>(length + 4));
        for (int i = 0; i < 4; ++i) {
            d[at + 8 + length + static_cast<std::size_t>(i)] =
                static_cast<char>((crc >> (24 - 8 * i)) & 0xff);
        }
        at += length + 12;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    fixChecksums(bytes);
    decodeAndCheckImage(bytes, brisk::ImageFormat::Png, "fuzz.png");
    return 0;
}
