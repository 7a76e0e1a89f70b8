#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "skin/bitmap.h"
#include "skin/main_layout.h"
#include "skin/skin_files.h"
#include "skin/skin_metrics.h"
#include "skin/skin_prefetch.h"

namespace brisk {

inline constexpr int kButtonCount = 74;
inline constexpr int kSliderCount = 18;
// Buttons 37..40: aspect auto, 4:3, 16:9, 2.35:1.
inline constexpr int kFirstAspectButton = 37;

// One skinned button: its three looks and its state.
struct BTButton {
    Bitmap normal;
    Bitmap hover;
    Bitmap pressedImage;
    bool hovered = false;
    bool pressed = false;
    bool latched = false;  // shows the pressed look whatever the mouse does
};

// One slider: the picture composed at the last paint and the five skin pieces.
struct BTTrackBars {
    int offset = 0;
    int verticalOffset = 0;
    int value = 0;  // 0..1000
    Bitmap picture;
    std::array<Bitmap, 5> images;  // a..e
    bool hovered = false;
    bool dragging = false;
};

// The windows a skinned control can live on; a secondary window's controls are only drawn
// once it has been shown.
enum class SkinWindow { Main, Controls, MediaInfo, Wizard, Updater, RateFile, MinimiseQuestion };
inline constexpr int kSkinWindowCount = 7;

struct PlaylistLook;

// What the skin engine and the skin's start-up ask of the windows.
class SkinHost {
public:
    virtual ~SkinHost() = default;
    virtual void showButtonPicture(int index, const Bitmap& picture) = 0;
    virtual void showSliderPicture(int index, const Bitmap& picture) = 0;
    // Size of a slider's control.
    virtual PixelSize sliderControlSize(int index) = 0;
    // Empties the status label unless it reads "Opening ...".
    virtual void clearStatusHint() = 0;
    // Bookmarks 0..1000 of the file playing, or none.
    virtual std::vector<int> bookmarks() = 0;

    // The main window: its size, and its corners rounded with the given diameter (0: square).
    virtual PixelSize mainWindowSize() = 0;
    virtual void shapeMainWindow(int cornerDiameter) = 0;
    // The main window's named controls and their boxes, each within its parent; a name that
    // is not there gives an empty box.
    virtual std::map<std::string, Box> controlBoxes() = 0;
    virtual Box controlBox(const std::string& control) = 0;
    virtual void placeControls(const std::map<std::string, Box>& boxes) = 0;
    // Sizes a text control to its text.
    virtual void fitToText(const std::string& control) = 0;
    // The composed background, at the size of its control.
    virtual void showBackground(const Bitmap& picture) = 0;
    virtual void showTextColours(Rgb fileName, Rgb time, Rgb status) = 0;
    virtual void showPlaylistLook(const PlaylistLook& look) = 0;
    // One piece of a panel bar, by the control that shows it at the picture's size; the bars
    // then place their pieces again.
    virtual void showPanelBarPiece(const std::string& control, const Bitmap& picture) = 0;
    virtual void arrangePanelBars() = 0;
    // What shows in the video area while no video plays.
    virtual void repaintBackdrop() = 0;
};

// A group of buttons of which at most one is latched.
struct RadioGroup {
    int latched = -1;
};

// The playlist view's row pieces and colours; kinds 0 even, 1 odd, 2 selected.
struct PlaylistLook {
    std::array<std::array<Bitmap, 4>, 3> icons;    // plb1..plb4
    std::array<std::array<Bitmap, 6>, 3> ratings;  // pr0..pr5
    std::array<Rgb, 3> text{};
    std::array<Rgb, 3> fill{};
};

// Everything the skin engine keeps for the run.
struct SkinState {
    SkinHost* host = nullptr;
    std::string folder;  // current skin folder, with a trailing '/'

    std::array<BTButton, kButtonCount> buttons;
    int highestButton = -1;
    int lastHoveredButton = -1;
    std::array<BTTrackBars, kSliderCount> sliders;
    int highestSlider = -1;
    int lastHoveredSlider = -1;
    std::array<bool, kSkinWindowCount> windowShown{true};

    RadioGroup viewButtons;
    RadioGroup librarySort;
    RadioGroup playlistSort;
    RadioGroup aspect;
    RadioGroup controlsTabs;

    SkinColours colours;
    Bitmap canvas;   // the main window's background
    Bitmap work;     // resampling
    Bitmap scratch;  // hands a look to a control
    PlaylistLook playlist;
    // The main window's size at its last arrangement.
    std::optional<PixelSize> arrangedSize;
    // Decoded pieces of the current skin by file name, kept until the skin changes.
    std::map<std::string, Bitmap> pieces;
    // What the current skin's pictures take; a new skin starts afresh.
    SkinBudget budget;
    // The button strips being decoded ahead of the first load of the buttons, used by it alone.
    std::unique_ptr<SkinPrefetch> buttonsAhead;
    std::string lastError;  // the last error told to the user, not told again in a row
};

}  // namespace brisk
