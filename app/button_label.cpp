/*
 * A label that turns left-button mouse events into hovered, pressed, released and clicked signals
 * carrying its id. Mouse tracking makes plain moves report hover without a button held.
 */
#include "app/button_label.h"

#include <QMouseEvent>

namespace brisk {

ButtonLabel::ButtonLabel(int id, QWidget* parent) : QLabel(parent), id_(id) {
    setMouseTracking(true);
}

void ButtonLabel::mouseMoveEvent(QMouseEvent* e) {
    emit hovered(id_);
    QLabel::mouseMoveEvent(e);
}

void ButtonLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(e);
        return;
    }
    down_ = true;
    emit pressed(id_);
}

void ButtonLabel::mouseReleaseEvent(QMouseEvent* e) {
    // A release with no left press on this label, such as one whose press began elsewhere, is
    // passed on to QLabel.
    if (e->button() != Qt::LeftButton || !down_) {
        QLabel::mouseReleaseEvent(e);
        return;
    }
    down_ = false;
    emit released(id_);
    // A click is a release over the button that was pressed.
    if (rect().contains(e->position().toPoint())) {
        emit clicked(id_);
    }
}

}  // namespace brisk
