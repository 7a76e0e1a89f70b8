#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace brisk {

// Start-up wizard: five pages of first-run choices with shared navigation controls.
class TForm9 : public QWidget {
    Q_OBJECT

public:
    explicit TForm9(QWidget* parent = nullptr);

    // Pages 0..4, each filling the window, with their backgrounds.
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel4 = nullptr;
    QWidget* Panel5 = nullptr;
    QLabel* Imagea = nullptr;
    QLabel* Imaged = nullptr;
    QLabel* Imagee = nullptr;
    QLabel* Imagec = nullptr;
    QLabel* Imageb = nullptr;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* Channels = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;

    // Shared controls, moved onto the page that is showing.
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Image1 = nullptr;  // skip
    QLabel* Image2 = nullptr;  // next
    QLabel* Image3 = nullptr;  // previous
    QLabel* Image4 = nullptr;  // finish
    QLabel* Image5 = nullptr;  // picture
};

}  // namespace brisk
