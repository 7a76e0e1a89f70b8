/*
 * Base window whose background drags the window through the platform's system move and reports
 * every pointer move as backgroundHovered.
 */
#include "windows/skinned_window.h"

#include <QMouseEvent>
#include <QWindow>

#include "windows/window_frame.h"

namespace brisk {

SkinnedWindow::SkinnedWindow(const QString& objectName, int w, int h, QWidget* parent)
    : QWidget(parent) {
    setUpSkinnedWindow(this, objectName, w, h);
    setMouseTracking(true);
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* e) {
    emit backgroundHovered();
    QWidget::mouseMoveEvent(e);
}

void SkinnedWindow::mousePressEvent(QMouseEvent* e) {
    // Only the left button moves it, and only when a native window exists.
    if (e->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
    }
}

}  // namespace brisk
