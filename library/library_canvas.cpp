/*
 * A scrolled view onto a taller canvas, where offset_ is how far the canvas top lies above the
 * widget top. Each method converts between widget and canvas coordinates by adding or subtracting
 * it. Painting is left to the callback from setPainter, which gets a painter already translated
 * into canvas coordinates.
 */
#include "library/library_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace brisk {

LibraryCanvas::LibraryCanvas(QWidget* parent) : QWidget(parent) {
    // Qt skips erasing the background, so each paint must cover its rectangle; the black fill does
    // so when no painter is set.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive with no button held, so pointerMoved fires on hover as well.
    setMouseTracking(true);
}

void LibraryCanvas::setOffset(int offset) {
    if (offset != offset_) {
        offset_ = offset;
        update();
    }
}

void LibraryCanvas::repaintCanvas(const QRect& area) {
    // Canvas to widget: with offset 200, a canvas rectangle at y 250 repaints at widget y 50.
    update(area.translated(0, -offset_));
}

void LibraryCanvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.translate(0, -offset_);
    // The dirty widget rectangle is shifted back into canvas coordinates for the painter.
    const QRect band = e->rect().translated(0, offset_);
    if (painter_) {
        painter_(p, band);
    } else {
        p.fillRect(band, Qt::black);
    }
}

void LibraryCanvas::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const QPoint at = e->position().toPoint();
        emit pressed(at.x(), at.y() + offset_);
    }
}

void LibraryCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    emit pointerMoved(at.x(), at.y() + offset_);
}

void LibraryCanvas::wheelEvent(QWheelEvent* e) {
    // angleDelta counts 120 per standard notch; integer division makes 240 give 2 notches and 60
    // give none.
    const int notches = e->angleDelta().y() / 120;
    if (notches != 0) {
        emit wheelTurned(notches);
    }
    // Accepted, the wheel event does not go on to the parent widget.
    e->accept();
}

}  // namespace brisk
