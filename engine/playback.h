#pragma once

#include <string>

namespace brisk {

struct AppContext;
struct Windows;

// Creates the playback engine and connects its lines, its exit and the position timer.
void initPlayback(AppContext& ctx, Windows& windows);
// At shutdown: remembers the position, asks the engine to quit, then kills it with whatever it
// started if it has not ended soon.
void shutdownPlayback(AppContext& ctx, Windows& windows);

// Who asked for an open: repeated user requests within 2 s are dropped; the advance at the end
// of an item is not a repeat and always goes through.
enum class OpenOrigin { User, EndOfItem };

void openMedia(AppContext& ctx, Windows& windows, const std::string& path,
               OpenOrigin origin = OpenOrigin::User);
void playIndex(AppContext& ctx, Windows& windows, int index, OpenOrigin origin = OpenOrigin::User);
void startEngine(AppContext& ctx, Windows& windows);
void stopEngine(AppContext& ctx, Windows& windows);

void stopPlayback(AppContext& ctx, Windows& windows);  // code 14
void play(AppContext& ctx, Windows& windows);          // code 15
void pauseToggle(AppContext& ctx, Windows& windows);   // code 16
void previousItem(AppContext& ctx, Windows& windows);  // code 17
void nextItem(AppContext& ctx, Windows& windows,
              OpenOrigin origin = OpenOrigin::User);                // code 18
void seek(AppContext& ctx, Windows& windows);                       // code 4, to the position value
void relativeSeek(AppContext& ctx, Windows& windows, int seconds);  // Left and Right keys
void volumeChanged(AppContext& ctx, Windows& windows);              // code 5, from the volume value
void muteToggle(AppContext& ctx, Windows& windows);                 // code 19
// code 8..11: 0 hue, 1 saturation, 2 contrast, 3 brightness, from ctx.colourSliders
void colourChanged(AppContext& ctx, Windows& windows, int which);
void screenshot(AppContext& ctx, Windows& windows);      // code 13
void equalizerApply(AppContext& ctx, Windows& windows);  // code 7
void restartAtPosition(AppContext& ctx, Windows& windows);
// The video panel got a new native window: a running engine starts again into it, where it was.
void videoPanelReplaced(AppContext& ctx, Windows& windows);

// The engine's output and end, on the main thread.
void onPlaybackLine(AppContext& ctx, Windows& windows, const std::string& line);
void onPlaybackExit(AppContext& ctx, Windows& windows);

void layoutPlaying(AppContext& ctx, Windows& windows);
void layoutIdle(AppContext& ctx, Windows& windows);

}  // namespace brisk
