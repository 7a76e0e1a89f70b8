/*
 * Stores one colour, paints the frame's whole area with it, and turns mouse presses and releases
 * into signals.
 */
#include "prefs/colour_swatch.h"

#include <QPainter>

namespace brisk {

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::setColour(Rgb c) {
    colour_ = c;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(rect(), QColor(colour_.r, colour_.g, colour_.b));
    p.end();
    // The base frame paints after the fill, so the box border stays visible on top of the colour.
    QFrame::paintEvent(e);
}

void ColourSwatch::mousePressEvent(QMouseEvent*) {
    emit pressed();
}
void ColourSwatch::mouseReleaseEvent(QMouseEvent*) {
    emit released();
}

}  // namespace brisk
