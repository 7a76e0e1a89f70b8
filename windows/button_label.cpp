#include "windows/button_label.h"

#include <QMouseEvent>

namespace brisk {

ButtonLabel::ButtonLabel(int id, QWidget* parent) : QLabel(parent), id_(id) {
    setMouseTracking(true);
}

// The move stops here: passed on, it would reach the window, which takes a move over no button
// as the pointer leaving every button.
void ButtonLabel::mouseMoveEvent(QMouseEvent* e) {
    emit hovered(id_);
    e->accept();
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
