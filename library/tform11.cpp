/*
 * Builds the rate window's labels at fixed places and turns mouse events on the star picture and
 * the close button into signals. The rating logic is left to whoever listens. Both labels are
 * watched by this window's event filter, and star events carry the picture's width so a listener
 * can work out a percentage. Hiding the window emits hidden before the base handling runs.
 */
#include "library/tform11.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>

#include "windows/controls.h"

namespace brisk {

TForm11::TForm11(QWidget* parent) : SkinnedWindow(QStringLiteral("TForm11"), 287, 111, parent) {
    setWindowTitle(QStringLiteral("Rate File"));

    Image = placeLabel(this, "Image", {}, 0, 0, 287, 111);
    Label1 = placeLabel(this, "Label1", QStringLiteral("Rate:"), 15, 30, 40, 18);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    lblFileName = placeLabel(this, "lblFileName", {}, 58, 30, 214, 18);
    Image3 = placeLabel(this, "Image3", {}, 15, 56, 257, 40);
    Image3->setScaledContents(true);
    Image1 = placeLabel(this, "Image1", {}, 259, 8, 20, 20);

    // Moves without a button reach the window through its labels, which pass them on.
    for (QLabel* label : {Image, Label1, lblFileName, Image3, Image1}) {
        label->setMouseTracking(true);
    }
    Image3->installEventFilter(this);
    Image1->installEventFilter(this);
}

bool TForm11::eventFilter(QObject* watched, QEvent* e) {
    const bool stars = watched == Image3;
    // Events of any other object go to the base filter untouched.
    if (!stars && watched != Image1) {
        return QWidget::eventFilter(watched, e);
    }
    if (e->type() != QEvent::MouseMove && e->type() != QEvent::MouseButtonPress &&
        e->type() != QEvent::MouseButtonRelease) {
        return QWidget::eventFilter(watched, e);
    }
    auto* mouse = static_cast<QMouseEvent*>(e);
    const QPoint at = mouse->position().toPoint();
    if (stars) {
        if (e->type() == QEvent::MouseMove) {
            emit starsHovered(at.x(), Image3->width());
        } else if (e->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            emit starsPressed(at.x(), Image3->width());
        }
        // Every mouse event on the stars is consumed, releases and other buttons included.
        return true;
    }
    if (e->type() == QEvent::MouseMove) {
        emit closeHovered();
    } else if (mouse->button() == Qt::LeftButton) {
        if (e->type() == QEvent::MouseButtonPress) {
            emit closePressed();
        } else {
            // The inside flag tells whether the release happened over the button, which lets a
            // press that is dragged off the button be cancelled.
            emit closeReleased(Image1->rect().contains(at));
        }
    }
    return true;
}

void TForm11::hideEvent(QHideEvent* e) {
    emit hidden();
    QWidget::hideEvent(e);
}

}  // namespace brisk
