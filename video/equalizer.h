#pragma once

#include <array>
#include <span>

namespace brisk {

// Ten band positions 0..1000 (0 at the top of a slider), band 0 first; 500 is flat.
using EqualizerBands = std::array<int, 10>;

inline constexpr int kFlatBand = 500;
// A preset band that keeps the current position.
inline constexpr int kKeepBand = -1;

struct EqualizerPreset {
    const char* name;     // menu item's object name
    const char* caption;  // menu text
    EqualizerBands bands;
};

// The presets menu, in menu order.
std::span<const EqualizerPreset> equalizerPresets();

// The bands after a preset; kKeepBand entries leave a band as it was.
EqualizerBands applyPreset(const EqualizerBands& bands, const EqualizerBands& preset);

// With linked bands, the others follow band `dragged` (already at its new position): bands to the
// right the more the closer they are, bands to the left the more the higher their index.
EqualizerBands spreadLinkedBands(const EqualizerBands& bands, int dragged);

bool isFlat(const EqualizerBands& bands);

}  // namespace brisk
