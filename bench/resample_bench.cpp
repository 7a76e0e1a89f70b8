// Throughput of the skin's fixed-point resampler against a plain floating-point bilinear
// written here, on the sizes the skin uses most (a background band stretched to the window).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "skin/resample.h"
#include "skin/skin_compose.h"

namespace {

using Clock = std::chrono::steady_clock;

// The floor: textbook bilinear with doubles.
void floatBilinear(const brisk::Bitmap& s, brisk::Bitmap& d) {
    // Scaling by (source size - 1) over destination size keeps x0 inside the source, e.g. 472 to
    // 480 gives xs = 471/480 = 0.98125, so x = 479 maps to 470.02.
    const double xs = static_cast<double>(s.width() - 1) / d.width();
    const double ys = static_cast<double>(s.height() - 1) / d.height();
    for (int y = 0; y < d.height(); ++y) {
        double fy = y * ys;
        int y0 = static_cast<int>(fy);
        // The clamp keeps y0 + 1 in range; a one-row source gives ys = 0 and y1 = min(1, 0) = 0.
        int y1 = std::min(y0 + 1, s.height() - 1);
        double wy = fy - y0;
        uint8_t* out = d.row(y);
        for (int x = 0; x < d.width(); ++x) {
            double fx = x * xs;
            int x0 = static_cast<int>(fx);
            int x1 = std::min(x0 + 1, s.width() - 1);
            double wx = fx - x0;
            for (int c = 0; c < 3; ++c) {
                // Pixels are three bytes, so channel c of column x sits at 3 * x + c; both rows
                // are blended across, then the two results down, rounded to nearest.
                double top = s.row(y0)[3 * x0 + c] * (1 - wx) + s.row(y0)[3 * x1 + c] * wx;
                double bottom = s.row(y1)[3 * x0 + c] * (1 - wx) + s.row(y1)[3 * x1 + c] * wx;
                out[3 * x + c] = static_cast<uint8_t>(std::lround(top * (1 - wy) + bottom * wy));
            }
        }
    }
}

// After sorting, element size/2 is taken: the fifth of 9 runs. rounds must be at least 1.
template <typename F>
double medianMs(F run, int rounds) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        auto start = Clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main() {
    struct Case {
        const char* name;
        int sw, sh, dw, dh;
    };
    const Case cases[] = {
        {"band 472x50 -> 480x50", 472, 50, 480, 50},
        {"middle 472x225 -> 1920x970", 472, 225, 1920, 970},
        {"background 320x240 -> 1920x1080", 320, 240, 1920, 1080},
    };
    for (const Case& c : cases) {
        brisk::Bitmap source(c.sw, c.sh);
        for (int y = 0; y < c.sh; ++y) {
            for (int x = 0; x < c.sw * 3; ++x) {
                // The pattern makes neighbouring bytes differ, so both resamplers do real
                // blending.
                source.row(y)[x] = static_cast<uint8_t>((x * 7 + y * 13) & 0xFF);
            }
        }
        // Separate destinations keep each resampler writing only its own output.
        brisk::Bitmap a(c.dw, c.dh);
        brisk::Bitmap b(c.dw, c.dh);
        double ours = medianMs([&] { brisk::resampleBitmap(source, a); }, 9);
        double floor = medianMs([&] { floatBilinear(source, b); }, 9);
        // Destination pixels in millions, e.g. 1920x1080 is 2.0736, so 10 ms prints about 207
        // Mpixel/s.
        double mpix = static_cast<double>(c.dw) * c.dh / 1e6;
        std::printf("resample %s: %.2f ms (%.0f Mpixel/s), float bilinear %.2f ms, ratio %.2f\n",
                    c.name, ours, mpix / (ours / 1000), floor, ours / floor);
    }

    // The main window's background from the default skin: the first build (pieces decoded) and
    // later ones (pieces kept), against the same steps with the float bilinear.
    for (auto [w, h] : {std::pair{480, 400}, std::pair{1920, 1080}}) {
        // A fresh SkinState per size makes the first compose decode the pieces; the warm runs
        // reuse skin.pieces.
        brisk::SkinState skin;
        skin.folder = BRISK_BUILD_DIR "/bin/skin/default/";
        auto first = Clock::now();
        if (auto error = brisk::composeMainBackground(skin, w, h)) {
            std::printf("compose: %s\n", error->c_str());
            return 1;
        }
        double cold = std::chrono::duration<double, std::milli>(Clock::now() - first).count();
        double warm = medianMs([&] { brisk::composeMainBackground(skin, w, h); }, 9);
        double floor = medianMs(
            [&] {
                // The floor only resizes the three pieces and draws them: 50 rows at the top, 60
                // at the bottom, h - 110 between, e.g. 290 rows at 480x400. at() throws
                // std::out_of_range if a piece is absent.
                brisk::Bitmap canvas(w, h), k;
                auto place = [&](const char* name, int kw, int kh, int x, int y) {
                    k.resize(kw, kh);
                    floatBilinear(skin.pieces.at(name), k);
                    brisk::drawBitmap(k, canvas, x, y);
                };
                place("bg1.png", w, 50, 0, 0);
                place("bg2.png", w, 60, 0, h - 60);
                place("bg3.png", w, h - 110, 0, 50);
            },
            9);
        std::printf(
            "compose main background %dx%d: first %.2f ms, again %.2f ms, float bands "
            "only %.2f ms, ratio %.2f\n",
            w, h, cold, warm, floor, warm / floor);
    }
    return 0;
}
