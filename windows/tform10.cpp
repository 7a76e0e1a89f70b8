#include "windows/tform10.h"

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

TForm10::TForm10(QWidget* parent) : QWidget(parent) {
    setUpSkinnedWindow(this, QStringLiteral("TForm10"), 321, 144);
    setWindowTitle(QStringLiteral("Update"));

    Image = make(this, "Image", {}, 0, 0, 321, 144);
    Label1 = make(this, "Label1", QStringLiteral("There is a new Brisk Player update!"), 24, 40,
                  273, 18);
    Label2 =
        make(this, "Label2", QStringLiteral("Would you like to download it?"), 24, 62, 273, 18);
    Image1 = make(this, "Image1", {}, 293, 8, 20, 20);
    Image2 = make(this, "Image2", {}, 82, 102, 76, 26);
    Image3 = make(this, "Image3", {}, 164, 102, 76, 26);
}

}  // namespace brisk
