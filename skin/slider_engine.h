#pragma once

#include <optional>
#include <string>

#include "skin/skin_state.h"

namespace brisk {

enum class SliderKind { Fill, Horizontal, Vertical };

SliderKind sliderKind(int index);
// The slider that always shows the same value, or -1.
int sliderTwin(int index);
// File number of a slider's pieces: timg<N>a..e.
int sliderFileNumber(int index);
SkinWindow sliderWindow(int index);

// Highest index and start values.
void initSliderTable(SkinState& skin);
// Loads the five pieces of every slider; stops at the first file that cannot be read.
std::optional<std::string> loadSliderImages(SkinState& skin);

// Stretches the whole of a picture into a rectangle of another (right, bottom exclusive).
void stretchInto(const Bitmap& source, Bitmap& target, int left, int top, int right, int bottom);

// Composes a slider's picture for its kind, value and hover, and shows it.
void paintSlider(SkinState& skin, int index);
void paintAllSliders(SkinState& skin);
// Sets a slider's value and its twin's, and paints both.
void setSliderValue(SkinState& skin, int index, int value);

// Mouse on a slider's control (x, y in the control); sliderMove with -1 clears hover only.
void sliderDown(SkinState& skin, int index, int x, int y);
void sliderMove(SkinState& skin, int index, int x, int y);
void sliderUp(SkinState& skin, int index, int x, int y);

}  // namespace brisk
