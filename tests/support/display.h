#pragma once

#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace brisk::test {

// A busy X server may refuse a connection for a moment. Waits (bounded, 30 s) until the display
// named by DISPLAY accepts one; true at once when no display is named.
inline bool waitForDisplay() {
    if (!std::getenv("DISPLAY")) {
        return true;
    }
    for (int attempt = 0; attempt < 300; ++attempt) {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const bool ok = xcb_connection_has_error(c) == 0;
        xcb_disconnect(c);
        if (ok) {
            return true;
        }
        ::usleep(100000);
    }
    return false;
}

}  // namespace brisk::test
