#pragma once

#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "skin/image_files.h"

// Decodes picture bytes and checks the promise every decoder keeps: a picture within the size
// limits, or an error naming the file.
inline void decodeAndCheckImage(std::string_view bytes, brisk::ImageFormat format,
                                const std::string& name) {
    const brisk::ImageLoad load = brisk::decodeImage(bytes, format, name);
    if (load.ok()) {
        FUZZ_CHECK(!load.bitmap.empty());
        FUZZ_CHECK(load.bitmap.width() <= brisk::kMaxImageSide);
        FUZZ_CHECK(load.bitmap.height() <= brisk::kMaxImageSide);
    } else {
        FUZZ_CHECK(load.error.find(name) != std::string::npos);
    }
}
