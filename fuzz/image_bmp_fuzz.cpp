// Picture bytes through the BMP decoder: a picture or an error naming the file, within the
// size limits.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/image_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    decodeAndCheckImage(std::string_view(reinterpret_cast<const char*>(data), size),
                        brisk::ImageFormat::Bmp, "fuzz.bmp");
    return 0;
}
