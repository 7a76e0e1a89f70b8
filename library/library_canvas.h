#pragma once

#include <functional>

#include <QWidget>

class QPainter;

namespace brisk {

// The library's tiles on screen: a control as large as the visible part of the panel that
// paints only the band of the canvas in view, `offset` pixels from the canvas's top. Presses
// and moves are reported in canvas coordinates.
class LibraryCanvas : public QWidget {
    Q_OBJECT
public:
    // Paints the canvas rectangle given, with the painter in canvas coordinates.
    using Painter = std::function<void(QPainter&, const QRect&)>;

    explicit LibraryCanvas(QWidget* parent = nullptr);

    void setPainter(Painter painter) { painter_ = std::move(painter); }
    int offset() const { return offset_; }
    void setOffset(int offset);
    // Repaints a canvas rectangle where it is in view.
    void repaintCanvas(const QRect& area);

signals:
    void pressed(int x, int y);
    void pointerMoved(int x, int y);
    // The wheel turned by this many notches, positive away from the user.
    void wheelTurned(int notches);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    Painter painter_;
    int offset_ = 0;
};

}  // namespace brisk
