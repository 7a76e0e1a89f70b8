#pragma once

#include <string>

namespace brisk {

struct AppContext;

// Creates the playback engine and connects its lines, its exit and the position timer.
void initPlayback(AppContext& ctx);
// At shutdown: remembers the position, asks the engine to quit, then kills it with whatever it
// started if it has not ended soon.
void shutdownPlayback(AppContext& ctx);

// Who asked for an open: repeated user requests within 2 s are dropped; the advance at the end
// of an item is not a repeat and always goes through.
enum class OpenOrigin { User, EndOfItem };

void openMedia(AppContext& ctx, const std::string& path, OpenOrigin origin = OpenOrigin::User);
void playIndex(AppContext& ctx, int index, OpenOrigin origin = OpenOrigin::User);
void startEngine(AppContext& ctx);
void stopEngine(AppContext& ctx);

void stopPlayback(AppContext& ctx);  // code 14
void play(AppContext& ctx);          // code 15
void pauseToggle(AppContext& ctx);   // code 16
void previousItem(AppContext& ctx);  // code 17
void nextItem(AppContext& ctx,
              OpenOrigin origin = OpenOrigin::User);  // code 18
void seek(AppContext& ctx);                           // code 4, to the position value
void relativeSeek(AppContext& ctx, int seconds);      // Left and Right keys
// To a time in seconds from the start; a pause is kept.
void absoluteSeek(AppContext& ctx, double seconds);
void volumeChanged(AppContext& ctx);  // code 5, from the volume value
void muteToggle(AppContext& ctx);     // code 19
// code 8..11: 0 hue, 1 saturation, 2 contrast, 3 brightness, from ctx.colourSliders
void colourChanged(AppContext& ctx, int which);
void screenshot(AppContext& ctx);      // code 13
void equalizerApply(AppContext& ctx);  // code 7
void restartAtPosition(AppContext& ctx);
// The video panel got a new native window: a running engine starts again into it, where it was.
void videoPanelReplaced(AppContext& ctx);

// The engine's output and end, on the main thread.
void onPlaybackLine(AppContext& ctx, const std::string& line);
void onPlaybackExit(AppContext& ctx);

void layoutPlaying(AppContext& ctx);
void layoutIdle(AppContext& ctx);

}  // namespace brisk
