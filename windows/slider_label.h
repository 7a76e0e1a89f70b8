#pragma once

#include <QLabel>

namespace brisk {

// A picture that acts as a skinned slider: it reports press, move and release with its slider
// number and the pointer's place in the control.
class SliderLabel : public QLabel {
    Q_OBJECT
public:
    SliderLabel(int id, QWidget* parent = nullptr);
    int id() const { return id_; }

signals:
    void down(int id, int x, int y);
    void moved(int id, int x, int y);
    void up(int id, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int id_;
};

}  // namespace brisk
