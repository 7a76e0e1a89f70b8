// Picture bytes through the JPEG decoder: a picture or an error naming the file, within the
// size limits.
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "skin/image_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const brisk::ImageLoad load =
        brisk::decodeImage(std::string_view(reinterpret_cast<const char*>(data), size),
                           brisk::ImageFormat::Jpeg, "fuzz.jpeg");
    if (load.ok()) {
        FUZZ_CHECK(!load.bitmap.empty());
        FUZZ_CHECK(load.bitmap.width() <= brisk::kMaxImageSide);
        FUZZ_CHECK(load.bitmap.height() <= brisk::kMaxImageSide);
    } else {
        FUZZ_CHECK(load.error.find("fuzz.jpeg") != std::string::npos);
    }
    return 0;
}
