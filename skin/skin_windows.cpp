/*
 * Puts a skin's looks onto Qt widgets: a window's rounded mask, a label's text colour and a
 * secondary window's pieces. dressSecondaryWindow shapes the window, asks secondaryWindowLook for
 * the stretched background, picture and text colour, and sets each only when the window is skinned
 * and that picture is not empty.
 */
#include "skin/skin_windows.h"

#include <QLabel>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include "skin/skin_startup.h"

namespace brisk {

void setMainWindowRegion(QWidget& form, int diameter) {
    if (diameter <= 0) {
        form.setMask(QRegion(form.rect()));
        return;
    }
    QPainterPath path;
    // The radius is half the diameter; e.g. 16 gives 8-pixel corners.
    path.addRoundedRect(QRectF(0, 0, form.width(), form.height()), diameter / 2.0, diameter / 2.0);
    form.setMask(QRegion(path.toFillPolygon().toPolygon()));
    form.update();
}

void setLabelColour(QLabel* label, Rgb c) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(c.r, c.g, c.b));
    label->setPalette(pal);
}

void dressSecondaryWindow(AppContext& ctx, QWidget& window, QLabel* background,
                          const char* backgroundFile, const std::vector<QLabel*>& labels,
                          const char* textKey, QLabel* picture, const char* pictureFile) {
    // The corners are rounded before the look is asked for, so the window is shaped even when no
    // skin is loaded.
    setMainWindowRegion(window, 16);
    const SecondaryWindowLook look =
        secondaryWindowLook(ctx, backgroundFile, {background->width(), background->height()},
                            textKey, picture ? pictureFile : nullptr);
    if (!look.skinned) {
        return;
    }
    if (!look.background.empty()) {
        background->setPixmap(QPixmap::fromImage(look.background.view()));
    }
    if (picture && !look.picture.empty()) {
        picture->setPixmap(QPixmap::fromImage(look.picture.view()));
    }
    for (QLabel* label : labels) {
        setLabelColour(label, look.text);
    }
}

}  // namespace brisk
