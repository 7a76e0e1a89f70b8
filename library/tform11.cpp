#include "library/tform11.h"

#include <QFont>
#include <QLabel>

#include "windows/window_frame.h"

namespace brisk {

namespace {

QLabel* make(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, w, h);
    return label;
}

}  // namespace

TForm11::TForm11(QWidget* parent) : QWidget(parent) {
    setUpSkinnedWindow(this, QStringLiteral("TForm11"), 287, 111);
    setWindowTitle(QStringLiteral("Rate File"));

    Image = make(this, "Image", {}, 0, 0, 287, 111);
    Label1 = make(this, "Label1", QStringLiteral("Rate:"), 15, 30, 40, 18);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    lblFileName = make(this, "lblFileName", {}, 58, 30, 214, 18);
    Image3 = make(this, "Image3", {}, 15, 56, 257, 40);
    Image3->setScaledContents(true);
    Image1 = make(this, "Image1", {}, 259, 8, 20, 20);
}

}  // namespace brisk
