#include "windows/tform7.h"

#include <QLabel>
#include <QScrollBar>

#include "windows/window_frame.h"

namespace brisk {

TForm7::TForm7(QWidget* parent) : QWidget(parent) {
    setUpSkinnedWindow(this, QStringLiteral("TForm7"), 337, 357);
    setWindowTitle(QStringLiteral("Media Information"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 337, 357);

    ImageClose = new QLabel(this);
    ImageClose->setObjectName(QStringLiteral("ImageClose"));
    ImageClose->setGeometry(309, 6, 20, 20);

    Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setGeometry(8, 32, 305, 313);

    Image = new QLabel(Panel);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(0, 0, 305, 313);

    ScrollBar = new QScrollBar(Qt::Vertical, this);
    ScrollBar->setObjectName(QStringLiteral("ScrollBar"));
    ScrollBar->setGeometry(312, 32, 17, 313);
}

}  // namespace brisk
