#include "platform/font_config.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace brisk {

FontConfigLoad::FontConfigLoad() {
    try {
        worker_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No worker: the configuration is loaded when the toolkit first needs it.
    }
}

FontConfigLoad::~FontConfigLoad() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

}  // namespace brisk
