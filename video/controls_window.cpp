/*
 * Turns the controls window's slider moves into equaliser and colour settings. Equaliser sliders
 * are skin sliders 2..11 and colour sliders are 12..15. Each handler reads the value the slider
 * engine has already set and copies it into the context. A band drag runs press, moves, release:
 * press marks the drag, moves spread the value to linked bands and push the results back to the
 * sliders, and release applies the equaliser once and ends the drag. A preset replaces bands,
 * updates the sliders, then applies.
 */
#include "video/controls_window.h"

#include "context/context.h"
#include "engine/playback.h"
#include "skin/slider_engine.h"
#include "video/equalizer.h"

namespace brisk {

namespace {

constexpr int kFirstBandSlider = 2;
constexpr int kFirstColourSlider = 12;

int sliderValue(const AppContext& ctx, int slider) {
    return ctx.skin.sliders[static_cast<std::size_t>(slider)].value;
}

void takeBand(AppContext& ctx, int band) {
    ctx.settings.equalizer[static_cast<std::size_t>(band)] =
        sliderValue(ctx, kFirstBandSlider + band);
}

// Shows every band that differs from its slider.
void showBands(AppContext& ctx, const EqualizerBands& bands) {
    for (int i = 0; i < 10; ++i) {
        const int value = bands[static_cast<std::size_t>(i)];
        // Only sliders whose value differs are set, so a band that already shows its value is left
        // alone.
        if (sliderValue(ctx, kFirstBandSlider + i) != value) {
            setSliderValue(ctx.skin, kFirstBandSlider + i, value);
        }
    }
}

bool isBand(int band) {
    return band >= 0 && band < 10;
}

}  // namespace

void bandPressed(AppContext& ctx, int band) {
    if (!isBand(band)) {
        return;
    }
    ctx.draggedBand = band;
    ctx.draggingBand = true;
    takeBand(ctx, band);
}

void bandMoved(AppContext& ctx, int band) {
    if (!isBand(band)) {
        return;
    }
    takeBand(ctx, band);
    // Spreading happens only during a drag that bandPressed started; otherwise a move copies its
    // own band and nothing more.
    if (ctx.draggingBand && ctx.equalizerLinked) {
        ctx.settings.equalizer = spreadLinkedBands(ctx.settings.equalizer, band);
        showBands(ctx, ctx.settings.equalizer);
    }
}

void bandReleased(AppContext& ctx, int band) {
    if (!isBand(band)) {
        return;
    }
    takeBand(ctx, band);
    // Moves never apply, so the engine sees the new bands only here, before the drag flag is
    // cleared.
    equalizerApply(ctx);
    ctx.draggingBand = false;
}

void colourSliderUsed(AppContext& ctx, int property) {
    if (property < 0 || property > 3) {
        return;
    }
    ctx.colourSliders[static_cast<std::size_t>(property)] =
        sliderValue(ctx, kFirstColourSlider + property);
    colourChanged(ctx, property);
}

void choosePreset(AppContext& ctx, int index) {
    const auto presets = equalizerPresets();
    if (index < 0 || static_cast<std::size_t>(index) >= presets.size()) {
        return;
    }
    ctx.settings.equalizer =
        applyPreset(ctx.settings.equalizer, presets[static_cast<std::size_t>(index)].bands);
    showBands(ctx, ctx.settings.equalizer);
    equalizerApply(ctx);
}

}  // namespace brisk
