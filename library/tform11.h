#pragma once

#include "windows/skinned_window.h"

class QLabel;

namespace brisk {

// Rate window: one to five stars for a playlist or library entry. It reports the pointer on
// the stars, on the close button and on the rest of the window; a press on the rest drags it.
class TForm11 : public SkinnedWindow {
    Q_OBJECT

public:
    explicit TForm11(QWidget* parent = nullptr);

    QLabel* Image = nullptr;  // background
    QLabel* Label1 = nullptr;
    QLabel* lblFileName = nullptr;
    QLabel* Image3 = nullptr;  // stars, 257 x 40
    QLabel* Image1 = nullptr;  // close button

signals:
    // At x of the star picture, which is `width` wide.
    void starsHovered(int x, int width);
    void starsPressed(int x, int width);
    void closeHovered();
    void closePressed();
    void closeReleased(bool inside);
    void hidden();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
};

}  // namespace brisk
