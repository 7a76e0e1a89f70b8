#pragma once

namespace brisk {

struct AppContext;
class TForm1;

// Skin steps of the start-up sequence. The skin engine fills these in; until then the windows
// keep their plain face.
void loadSkinHeaderImages(AppContext& ctx);
void loadSliderImages(AppContext& ctx);
void loadButtonImages(AppContext& ctx);
void setMainWindowRegion(TForm1& form);
void paintAllSliders(AppContext& ctx);
void paintAllButtons(AppContext& ctx);
void readSkinColours(AppContext& ctx);
void loadPanelButtonBars(AppContext& ctx);
void layoutMainWindow(AppContext& ctx, TForm1& form);
void freeSkinImages(AppContext& ctx);

}  // namespace brisk

namespace brisk {

// Painting steps the playback operations call.
void repaintPositionSliders(AppContext& ctx);
void repaintMuteButton(AppContext& ctx);
void repaintEqualizerAndColourSliders(AppContext& ctx);
void repaintBackground(AppContext& ctx);

}  // namespace brisk
