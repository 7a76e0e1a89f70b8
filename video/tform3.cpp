/*
 * Builds the screen-capture options window by hand with fixed pixel geometry. It holds a folder
 * group with a read-only path field and two buttons, a four-choice format group, an open-after
 * checkbox, and Capture and Cancel buttons. It only creates and places widgets. Other code acts on
 * it through its public widget pointers and the shown and closed signals, which it emits after the
 * base class handles show and close.
 */
#include "video/tform3.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "windows/controls.h"
#include "windows/window_frame.h"

namespace brisk {

TForm3::TForm3(QWidget* parent) : QWidget(parent) {
    setUpDialogWindow(this, QStringLiteral("TForm3"), QStringLiteral("Screen Capture Options"), 287,
                      337, false);

    GroupBox1 =
        place(new QGroupBox(QStringLiteral("Save to Folder"), this), "GroupBox1", 8, 8, 271, 112);
    Label1 = place(new QLabel(QStringLiteral("Save captured files to this directory:"), GroupBox1),
                   "Label1", 10, 22, 251, 18);
    Edit = place(new QLineEdit(GroupBox1), "Edit", 10, 42, 251, 24);
    // Typing is off, so the folder changes only by code setting the field.
    Edit->setReadOnly(true);
    Button1 = place(new QPushButton(QStringLiteral("Change Folder"), GroupBox1), "Button1", 10, 74,
                    120, 28);
    Button2 = place(new QPushButton(QStringLiteral("Open Folder"), GroupBox1), "Button2", 141, 74,
                    120, 28);

    RadioGroup =
        place(new QGroupBox(QStringLiteral("Save Format"), this), "RadioGroup", 8, 128, 271, 124);
    // The group makes the four radio buttons exclusive and gives them ids 0..3, in the same order
    // as SnapshotFormat.
    RadioGroupItems = new QButtonGroup(this);
    RadioGroupItems->setObjectName(QStringLiteral("RadioGroupItems"));
    const char* const formats[] = {
        "Portable Network Graphics (*.png)",
        "Bitmap Image (*..bmp)",
        "JPEG Image (*.jpg)",
        "GIF Image (*.gif)",
    };
    for (int i = 0; i < 4; ++i) {
        auto* item = new QRadioButton(QString::fromLatin1(formats[i]), RadioGroup);
        // Each item sits 24 pixels below the last, at y 22, 46, 70 and 94 inside the 124-pixel
        // group.
        item->setGeometry(10, 22 + i * 24, 251, 20);
        RadioGroupItems->addButton(item, i);
    }
    // PNG is the choice when the window opens.
    RadioGroupItems->button(0)->setChecked(true);

    CheckBox = place(new QCheckBox(QStringLiteral("Open folder after taking snapshot"), this),
                     "CheckBox", 10, 262, 269, 22);
    CheckBox->setChecked(true);
    Button3 = place(new QPushButton(QStringLiteral("Capture"), this), "Button3", 111, 298, 80, 28);
    Button4 = place(new QPushButton(QStringLiteral("Cancel"), this), "Button4", 199, 298, 80, 28);
}

void TForm3::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Emitted after QWidget's handler, so listeners see the window already shown.
    emit shown();
}

void TForm3::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through close(), so closeEvent runs and closed is emitted.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace brisk
