#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skin/bitmap.h"
#include "skin/skin_metrics.h"
#include "types/records.h"

namespace brisk {

struct AppContext;
class SkinHost;

// The skin's steps of the start-up sequence, in the order they run. The host is the windows'
// side of the skin; it stays with the context until the skin's pictures are freed.
void createSkinTables(AppContext& ctx, std::unique_ptr<SkinHost> host);
void loadSliderImages(AppContext& ctx);
void loadButtonImages(AppContext& ctx);
void paintAllSliders(AppContext& ctx);
void paintAllButtons(AppContext& ctx);
void readSkinColours(AppContext& ctx);
void loadPanelButtonBars(AppContext& ctx);
// Layout, window shape and background for the main window's current size.
void arrangeMainWindow(AppContext& ctx);
// The window system's word that the main window has a size: arranged again unless it is the size
// the window was last arranged for (as a window first shown is told).
void mainWindowResized(AppContext& ctx);
void layoutMainWindow(AppContext& ctx);
void composeMainBackground(AppContext& ctx);
// Sizes the time label to its text and places it and the status label beside it.
void placeProgressLabel(AppContext& ctx);
// Hands the skin a new host, for instance one that also knows the secondary windows.
void installSkinHost(AppContext& ctx, std::unique_ptr<SkinHost> host);
// After the current skin changed.
void reloadSkin(AppContext& ctx);
void freeSkinImages(AppContext& ctx);

// Pictures of the current skin by file name, for a secondary window; one that cannot be read
// is empty and reported. Nothing when no skin is loaded.
std::vector<Bitmap> skinPictures(AppContext& ctx, const std::vector<std::string>& files);

// How a skinned secondary window looks: its background stretched to the given size, its
// picture and its text colour. Nothing when no skin is loaded; an error is reported.
struct SecondaryWindowLook {
    bool skinned = false;
    Bitmap background;
    Bitmap picture;
    Rgb text{};
};
SecondaryWindowLook secondaryWindowLook(AppContext& ctx, const char* backgroundFile,
                                        PixelSize backgroundSize, const char* textKey,
                                        const char* pictureFile);

}  // namespace brisk

namespace brisk {

// Painting steps the playback operations call.
void repaintPositionSliders(AppContext& ctx);
void repaintMuteButton(AppContext& ctx);
void repaintEqualizerAndColourSliders(AppContext& ctx);
void repaintBackground(AppContext& ctx);

}  // namespace brisk
