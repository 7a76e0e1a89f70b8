/*
 * Builds a small loading notice: a background and a centred line of text, both passing pointer
 * moves on so that the window's hover signal fires over them.
 */
#include "windows/tform6.h"

#include <QLabel>

#include "windows/controls.h"

namespace brisk {

TForm6::TForm6(QWidget* parent) : SkinnedWindow(QStringLiteral("TForm6"), 115, 63, parent) {
    setWindowTitle(QStringLiteral("Loading"));
    Image = placeLabel(this, "Image", {}, 0, 0, 115, 63);
    Label1 = placeLabel(this, "Label1", QStringLiteral("Loading ..."), 0, 20, 115, 22);
    Label1->setAlignment(Qt::AlignCenter);
    for (QLabel* label : {Image, Label1}) {
        label->setMouseTracking(true);
    }
}

}  // namespace brisk
