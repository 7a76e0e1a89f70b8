/*
 * Declares a frame widget that holds one Rgb colour and fills itself with it. It emits pressed and
 * released signals, so other code can react to clicks on it.
 */
#pragma once

#include <QFrame>

#include "types/records.h"

namespace brisk {

// A filled rectangle that shows one colour setting.
class ColourSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);
    Rgb colour() const { return colour_; }
    void setColour(Rgb c);

signals:
    void pressed();
    void released();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Rgb colour_;
};

}  // namespace brisk
