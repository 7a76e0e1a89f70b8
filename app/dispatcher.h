#pragma once

namespace brisk {

struct AppContext;
struct Windows;

inline constexpr const char* kProductWebPage = "https://brisk-player.example/";

// The operations several windows share, by their fixed code. Codes 1, 6, 12, 21 and 22 have no
// operation; a code without one does nothing.
enum class Command : int {
    Minimise = 0,
    SaveSettingsAndClose = 2,
    ImportFiles = 3,
    Seek = 4,
    Volume = 5,
    EqualizerApply = 7,
    Hue = 8,
    Saturation = 9,
    Contrast = 10,
    Brightness = 11,
    Screenshot = 13,
    Stop = 14,
    Play = 15,
    PauseToggle = 16,
    Previous = 17,
    Next = 18,
    MuteToggle = 19,
    FullScreenToggle = 20,
    ProductWebPage = 23,
    EqualizerLinkToggle = 24,
    EqualizerReset = 25,
    SnapshotOptions = 26,
};

void dispatchCommand(AppContext& ctx, Windows& windows, Command command);

// Asks the desktop to open the product's web page in the default browser.
void openProductWebPage();

}  // namespace brisk
