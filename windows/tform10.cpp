#include "windows/tform10.h"

#include <QLabel>

#include "windows/controls.h"
#include "windows/window_frame.h"

namespace brisk {

TForm10::TForm10(QWidget* parent) : QWidget(parent) {
    setUpSkinnedWindow(this, QStringLiteral("TForm10"), 321, 144);
    setWindowTitle(QStringLiteral("Update"));

    Image = placeLabel(this, "Image", {}, 0, 0, 321, 144);
    Label1 = placeLabel(this, "Label1", QStringLiteral("There is a new Brisk Player update!"), 24,
                        40, 273, 18);
    Label2 = placeLabel(this, "Label2", QStringLiteral("Would you like to download it?"), 24, 62,
                        273, 18);
    Image1 = placeLabel(this, "Image1", {}, 293, 8, 20, 20);
    Image2 = placeLabel(this, "Image2", {}, 82, 102, 76, 26);
    Image3 = placeLabel(this, "Image3", {}, 164, 102, 76, 26);
}

}  // namespace brisk
