#pragma once

#include <vector>

class QLabel;
class QWidget;

namespace brisk {

struct AppContext;
struct Windows;
class TForm1;

// The skin's steps of the start-up sequence, in the order they run.
void createSkinTables(AppContext& ctx, TForm1& form);
void loadSliderImages(AppContext& ctx);
void loadButtonImages(AppContext& ctx);
void setMainWindowRegion(QWidget& window, int diameter);
// A skinned secondary window as it is shown: its background stretched to the background
// control, rounded corners, its picture, and its labels in the skin's text colour.
void dressSecondaryWindow(AppContext& ctx, QWidget& window, QLabel* background,
                          const char* backgroundFile, const std::vector<QLabel*>& labels,
                          const char* textKey, QLabel* picture = nullptr,
                          const char* pictureFile = nullptr);
void paintAllSliders(AppContext& ctx);
void paintAllButtons(AppContext& ctx);
void readSkinColours(AppContext& ctx);
void loadPanelButtonBars(AppContext& ctx);
// Layout, window shape and background for the main window's current size.
void arrangeMainWindow(AppContext& ctx);
void layoutMainWindow(AppContext& ctx);
void composeMainBackground(AppContext& ctx);
// Sizes the time label to its text and places it and the status label beside it.
void placeProgressLabel(TForm1& form);
// The secondary windows' skinned controls, once those windows exist.
void registerSecondarySkinControls(AppContext& ctx);
// After the current skin changed.
void reloadSkin(AppContext& ctx);
void freeSkinImages(AppContext& ctx);

}  // namespace brisk

namespace brisk {

// Painting steps the playback operations call.
void repaintPositionSliders(AppContext& ctx);
void repaintMuteButton(AppContext& ctx);
void repaintEqualizerAndColourSliders(AppContext& ctx);
void repaintBackground(AppContext& ctx);

}  // namespace brisk
