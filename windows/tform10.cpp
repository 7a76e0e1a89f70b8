/*
 * Builds the fixed layout of the update prompt: a background picture covering the whole 321 by 144
 * window, two centred lines of text, and three button pictures numbered 51 to 53.
 */
#include "windows/tform10.h"

#include <QLabel>

#include "windows/button_label.h"
#include "windows/controls.h"

namespace brisk {

TForm10::TForm10(QWidget* parent) : SkinnedWindow(QStringLiteral("TForm10"), 321, 144, parent) {
    setWindowTitle(QStringLiteral("Update"));

    // Image is created first so that the later labels and buttons stack above it.
    Image = placeLabel(this, "Image", {}, 0, 0, 321, 144);
    Label1 = placeLabel(this, "Label1", QStringLiteral("There is a new Brisk Player update!"), 24,
                        40, 273, 18);
    Label2 = placeLabel(this, "Label2", QStringLiteral("Would you like to download it?"), 24, 62,
                        273, 18);
    for (QLabel* label : {Label1, Label2}) {
        label->setAlignment(Qt::AlignCenter);
    }
    Image1 = place(new ButtonLabel(51, this), "Image1", 296, 8, 17, 17);
    Image2 = place(new ButtonLabel(52, this), "Image2", 88, 100, 64, 22);
    Image3 = place(new ButtonLabel(53, this), "Image3", 169, 100, 64, 22);

    // Moves without a button reach the window through the labels, which pass them on.
    for (QLabel* label : {Image, Label1, Label2}) {
        label->setMouseTracking(true);
    }
}

}  // namespace brisk
