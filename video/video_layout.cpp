/*
 * Places a w x h picture centred in a container: shrunk with its shape kept if it does not fit,
 * otherwise left at native size.
 */
#include "video/video_layout.h"

namespace brisk {

Rect fitVideo(int cw, int ch, int w, int h) {
    if (w <= 0 || h <= 0) {
        return {0, 0, cw, ch};
    }
    int fw = static_cast<int>(static_cast<long long>(ch) * w / h);
    int fh = ch;
    if (cw < fw) {
        fh = static_cast<int>(static_cast<long long>(cw) * h / w);
        fw = cw;
    }
    // 1920 x 1080 in 800 x 600: fw 1066 exceeds 800, so 800 x 450 at (0, 75).
    if (cw < w || ch < h) {
        return {(cw - fw) / 2, (ch - fh) / 2, fw, fh};
    }
    return {cw / 2 - w / 2, ch / 2 - h / 2, w, h};
}

}  // namespace brisk
