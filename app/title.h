#pragma once

#include <string>

namespace brisk {

struct Windows;

inline constexpr const char* kPlayingTitleSuffix = " - Brisk Player 2.0.0.1";
inline constexpr const char* kEndedTitle = "Brisk Player 2.0.0.1";

// The application title and the title label over the main window.
void setTitle(Windows& windows, const std::string& text);

// The label's left edge, centred over the part of the title area the buttons leave free.
int titleLabelLeft(int windowWidth, int labelWidth);

}  // namespace brisk
