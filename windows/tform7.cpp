/*
 * Builds the media information window: a background, close button 29, and a panel that clips a
 * text picture. The picture is scrolled by a vertical bar, which starts hidden.
 */
#include "windows/tform7.h"

#include <QLabel>
#include <QScrollBar>

#include "windows/button_label.h"
#include "windows/controls.h"

namespace brisk {

TForm7::TForm7(QWidget* parent) : SkinnedWindow(QStringLiteral("TForm7"), 337, 357, parent) {
    setWindowTitle(QStringLiteral("Media Information"));

    Image1 = placeLabel(this, "Image1", {}, 0, 0, 337, 357);
    ImageClose = place(new ButtonLabel(29, this), "ImageClose", 309, 8, 17, 17);
    Panel = place(new QWidget(this), "Panel", 8, 32, 305, 313);
    Image = placeLabel(Panel, "Image", {}, 0, 0, 305, 313);
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBar = place(new QScrollBar(Qt::Vertical, this), "ScrollBar", 312, 32, 17, 313);
    ScrollBar->hide();
    // Scrolling moves the picture up inside the panel: a value of 40 puts its top at -40, so its
    // row 40 shows at the top of the panel.
    connect(ScrollBar, &QScrollBar::valueChanged, this, [this](int top) { Image->move(0, -top); });

    // Moves without a button reach the window through the pictures, which pass them on.
    for (QWidget* w : {static_cast<QWidget*>(Image1), Panel, static_cast<QWidget*>(Image)}) {
        w->setMouseTracking(true);
    }
}

}  // namespace brisk
