#pragma once

#include <string>

namespace brisk {

struct AppContext;
struct Windows;

// Puts a short bracketed status text over the video.
void showOsdMessage(AppContext& ctx, Windows& windows, const std::string& text);

}  // namespace brisk
