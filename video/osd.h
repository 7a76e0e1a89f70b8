#pragma once

#include <string>

namespace brisk {

struct AppContext;

// Puts a short status text over the video, with a one-pixel shadow, for about six seconds;
// only while a video plays and the display is switched on.
void showOsdMessage(AppContext& ctx, const std::string& text);
void hideOsd(AppContext& ctx);
// TimerOSD: the text goes on the sixth tick after the last message.
void osdTick(AppContext& ctx);

}  // namespace brisk
