/*
 * Builds the minimise prompt: a background, a picture, two lines of question, a don't-ask-again
 * box, and two empty answer pictures. Unlike the windows built on SkinnedWindow, it is a plain
 * QWidget, so it has no press-to-drag or hover signal of its own.
 */
#include "windows/tform14.h"

#include <QCheckBox>
#include <QLabel>

#include "windows/controls.h"
#include "windows/window_frame.h"

namespace brisk {

TForm14::TForm14(QWidget* parent) : QWidget(parent) {
    setUpSkinnedWindow(this, QStringLiteral("TForm14"), 293, 158);
    setWindowTitle(QStringLiteral("Minimize"));

    Image = placeLabel(this, "Image", {}, 0, 0, 293, 158);
    Image3 = placeLabel(this, "Image3", {}, 8, 12, 40, 40);
    Label1 =
        placeLabel(this, "Label1", QStringLiteral("Would you like to minimize Brisk Player to the"),
                   8, 60, 281, 18);
    Label2 = placeLabel(this, "Label2", QStringLiteral("system tray instead of the taskbar?"), 8,
                        78, 281, 18);

    // The box carries its label's text but shows only its box; Label3 shows the text.
    CheckBox1 = new QCheckBox(QStringLiteral("Don't ask me again"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(8, 104, 18, 18);
    Label3 = placeLabel(this, "Label3", QStringLiteral("Don't ask me again"), 30, 104, 150, 18);

    // The answer pictures have no text; they are 64 by 24 and sit side by side, 8 pixels apart.
    Image1 = placeLabel(this, "Image1", {}, 144, 126, 64, 24);
    Image2 = placeLabel(this, "Image2", {}, 216, 126, 64, 24);
}

}  // namespace brisk
