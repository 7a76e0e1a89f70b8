#include "library/tform11.h"

#include <QFont>
#include <QLabel>

#include "windows/controls.h"
#include "windows/window_frame.h"

namespace brisk {

TForm11::TForm11(QWidget* parent) : QWidget(parent) {
    setUpSkinnedWindow(this, QStringLiteral("TForm11"), 287, 111);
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
}

}  // namespace brisk
