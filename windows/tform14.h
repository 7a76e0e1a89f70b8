#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace brisk {

// Asks whether minimising should go to the notification area instead of the taskbar.
class TForm14 : public QWidget {
    Q_OBJECT

public:
    explicit TForm14(QWidget* parent = nullptr);

    QLabel* Image = nullptr;   // background
    QLabel* Image3 = nullptr;  // picture, 40 x 40
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;  // yes
    QLabel* Image2 = nullptr;  // no
};

}  // namespace brisk
