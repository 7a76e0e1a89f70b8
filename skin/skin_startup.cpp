#include "skin/skin_startup.h"

#include "app/context.h"
#include "app/tform1.h"

namespace brisk {

void loadSkinHeaderImages(AppContext&) {}
void loadSliderImages(AppContext&) {}
void loadButtonImages(AppContext&) {}
void setMainWindowRegion(TForm1&) {}
void paintAllSliders(AppContext&) {}
void paintAllButtons(AppContext&) {}
void readSkinColours(AppContext&) {}
void loadPanelButtonBars(AppContext&) {}
void layoutMainWindow(AppContext&, TForm1&) {}
void freeSkinImages(AppContext&) {}

}  // namespace brisk

namespace brisk {

void repaintPositionSliders(AppContext&) {}
void repaintMuteButton(AppContext&) {}
void repaintEqualizerAndColourSliders(AppContext&) {}
void repaintBackground(AppContext&) {}

}  // namespace brisk
