#pragma once

#include <QWidget>

namespace brisk {

// A borderless skinned window: a press on its background drags it, a move there is reported.
// Labels made with mouse tracking pass their moves on to it.
class SkinnedWindow : public QWidget {
    Q_OBJECT

public:
    SkinnedWindow(const QString& objectName, int w, int h, QWidget* parent = nullptr);

signals:
    void backgroundHovered();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace brisk
