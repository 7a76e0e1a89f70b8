#pragma once

#include <QLabel>

namespace brisk {

// A picture that acts as a skinned button: it reports hover, press, release and click with its
// fixed button number.
class ButtonLabel : public QLabel {
    Q_OBJECT
public:
    ButtonLabel(int id, QWidget* parent = nullptr);
    int id() const { return id_; }

signals:
    void hovered(int id);
    void pressed(int id);
    void released(int id);
    void clicked(int id);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int id_;
    bool down_ = false;
};

}  // namespace brisk
