/*
 * Builds the separate video window: a native child panel that fills the window and is resized with
 * it, with two hidden labels for on-screen text.
 */
#include "video/tform4.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>

#include "context/app_title.h"

namespace brisk {

TForm4::TForm4(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QString::fromLatin1(kAppTitle));
    resize(544, 375);

    VideoPanel = new QWidget(this);
    VideoPanel->setObjectName(QStringLiteral("VideoPanel"));
    // A native window gives the panel its own window handle, so drawing can target the panel
    // directly.
    VideoPanel->setAttribute(Qt::WA_NativeWindow);
    QPalette pal = VideoPanel->palette();
    pal.setColor(QPalette::Window, QColor(0x10, 0x10, 0x10));
    VideoPanel->setPalette(pal);
    VideoPanel->setAutoFillBackground(true);
    VideoPanel->setGeometry(rect());

    // Opaque labels in the panel's colour; OSD1 is created last so it lies on top.
    OSD2 = new QLabel(QStringLiteral("lb2"), VideoPanel);
    OSD2->setObjectName(QStringLiteral("OSD2"));
    // Created after OSD2, so it stacks above it; the one-pixel offset below makes OSD2 the shadow.
    OSD1 = new QLabel(QStringLiteral("lb1"), VideoPanel);
    OSD1->setObjectName(QStringLiteral("OSD1"));
    OSD1->move(5, 5);
    OSD2->move(6, 6);
    for (QLabel* osd : {OSD1, OSD2}) {
        osd->setAutoFillBackground(true);
        // Each label is sized to its placeholder text and stays hidden until used.
        osd->adjustSize();
        osd->hide();
    }
}

void TForm4::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Keeps the panel filling the whole window after each resize.
    VideoPanel->setGeometry(rect());
}

}  // namespace brisk
