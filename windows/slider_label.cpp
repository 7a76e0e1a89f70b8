/*
 * Turns presses, moves and releases on a picture into down, moved and up signals that carry its
 * slider number and the pointer's position in the label.
 */
#include "windows/slider_label.h"

#include <QMouseEvent>

namespace brisk {

SliderLabel::SliderLabel(int id, QWidget* parent) : QLabel(parent), id_(id) {
    setMouseTracking(true);
}

void SliderLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(e);
        return;
    }
    QPoint p = e->position().toPoint();
    emit down(id_, p.x(), p.y());
}

void SliderLabel::mouseMoveEvent(QMouseEvent* e) {
    // With mouse tracking on, moves are reported whether or not a button is held.
    QPoint p = e->position().toPoint();
    emit moved(id_, p.x(), p.y());
}

void SliderLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(e);
        return;
    }
    QPoint p = e->position().toPoint();
    emit up(id_, p.x(), p.y());
}

}  // namespace brisk
