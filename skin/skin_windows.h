#pragma once

#include <vector>

#include "types/records.h"

class QLabel;
class QWidget;

namespace brisk {

struct AppContext;

// Window code of the skin: it works on the widgets themselves.
void setMainWindowRegion(QWidget& window, int diameter);
void setLabelColour(QLabel* label, Rgb colour);
// A skinned secondary window as it is shown: its background stretched to the background
// control, rounded corners, its picture, and its labels in the skin's text colour.
void dressSecondaryWindow(AppContext& ctx, QWidget& window, QLabel* background,
                          const char* backgroundFile, const std::vector<QLabel*>& labels,
                          const char* textKey, QLabel* picture = nullptr,
                          const char* pictureFile = nullptr);

}  // namespace brisk
