#include "windows/tform6.h"

#include <QLabel>

#include "windows/window_frame.h"

namespace brisk {

TForm6::TForm6(QWidget* parent) : QWidget(parent) {
    setUpSkinnedWindow(this, QStringLiteral("TForm6"), 115, 63);
    setWindowTitle(QStringLiteral("Loading"));

    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(0, 0, 115, 63);

    Label1 = new QLabel(QStringLiteral("Loading ..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, 20, 115, 22);
}

}  // namespace brisk
