/*
 * Holds the equaliser's preset table and the band arithmetic on ten-band arrays: overlaying a
 * preset, spreading a dragged band to the linked bands, and testing for flat. Each function
 * returns a new array and leaves storing it to the caller. Spread results are rounded to nearest,
 * halves to even, and clamped to 0..1000.
 */
#include "video/equalizer.h"

#include <algorithm>
#include <cmath>

namespace brisk {

namespace {

constexpr int K = kKeepBand;

// Entries equal to K keep the current band, so Classical and Club change only some bands.
constexpr std::array<EqualizerPreset, 18> kPresets{{
    {"Default1", "[Default]", {500, 500, 500, 500, 500, 500, 500, 500, 500, 500}},
    {"Classical1", "Classical", {K, K, K, K, K, K, 650, 650, 650, 750}},
    {"Club1", "Club", {K, K, 400, 300, 200, 200, 300, 400, K, K}},
    {"Dance1", "Dance", {200, 300, 400, 400, 500, 500, 500, 400, 400, 400}},
    {"FullBass1", "Full Bass", {200, 200, 300, 400, 500, 600, 700, 800, 800, 800}},
    {"FullBassTreble1", "Full Bass && Treble", {200, 200, 400, 600, 500, 400, 300, 200, 100, 100}},
    {"FullTreble1", "Full Treble", {800, 800, 800, 700, 600, 500, 400, 400, 400, 400}},
    {"LaptopSpeakers1", "Laptop Speakers", {500, 400, 500, 600, 500, 400, 300, 200, 200, 200}},
    {"LargeHall1", "Large Hall", {200, 200, 300, 300, 400, 500, 500, 500, 400, 400}},
    {"Live1", "Live", {600, 500, 400, 450, 500, 550, 500, 450, 400, 300}},
    {"Party1", "Party", {400, 400, 500, 500, 500, 500, 500, 500, 400, 400}},
    {"Pop1", "Pop", {600, 500, 400, 400, 500, 600, 600, 600, 600, 600}},
    {"Reggae1", "Reggae", {500, 500, 600, 700, 600, 500, 400, 400, 500, 500}},
    {"Rock1", "Rock", {200, 300, 400, 500, 400, 300, 200, 200, 200, 200}},
    {"Ska1", "Ska", {500, 600, 500, 400, 300, 200, 200, 200, 200, 200}},
    {"Soft1", "Soft", {500, 600, 700, 800, 700, 600, 500, 400, 300, 200}},
    {"SoftRock1", "Soft Rock", {500, 500, 600, 700, 800, 900, 800, 700, 600, 500}},
    {"Scare1", "Techo", {200, 200, 400, 600, 800, 700, 600, 500, 500, 500}},
}};

// Nearest, halves to even, then limited to a band's range.
int roundedBand(double value) {
    // With the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4; the clamp keeps overshoot
    // from the left-side weights inside 0..1000.
    return std::clamp(static_cast<int>(std::nearbyint(value)), 0, 1000);
}

}  // namespace

std::span<const EqualizerPreset> equalizerPresets() {
    return kPresets;
}

EqualizerBands applyPreset(const EqualizerBands& bands, const EqualizerBands& preset) {
    EqualizerBands out = bands;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // kKeepBand is -1, outside 0..1000, so it never clashes with a real position.
        if (preset[i] != kKeepBand) {
            out[i] = preset[i];
        }
    }
    return out;
}

EqualizerBands spreadLinkedBands(const EqualizerBands& bands, int dragged) {
    EqualizerBands out = bands;
    if (dragged < 0 || dragged > 9) {
        return out;
    }
    const double b = bands[static_cast<std::size_t>(dragged)];
    for (int i = dragged + 1; i <= 9; ++i) {
        // w is the share the band keeps of its own value, growing with distance. With dragged 3,
        // band 4 gets w = 2000/8 = 250, and band 9 gets 875; with b 800 and v 500, band 4 becomes
        // 600 + 125 = 725.
        const double w = std::nearbyint((i - dragged + 1) * 1000.0 / (11 - dragged));
        auto& v = out[static_cast<std::size_t>(i)];
        v = roundedBand((1000 - w) * b / 1000 + w * v / 1000);
    }
    for (int j = 0; j < dragged; ++j) {
        // The weight grows past 1000 next to the dragged band, which then overshoots.
        const double c = dragged == 1 ? 50 : std::nearbyint((j + 1) * 1000.0 / (dragged - 1));
        auto& v = out[static_cast<std::size_t>(j)];
        v = roundedBand(c * b / 1000 + (1000 - c) * v / 1000);
    }
    return out;
}

bool isFlat(const EqualizerBands& bands) {
    return std::all_of(bands.begin(), bands.end(), [](int b) { return b == kFlatBand; });
}

}  // namespace brisk
