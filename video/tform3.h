/*
 * Declares the capture options window. Its child widgets are public pointers, null until the
 * constructor fills them; shown and closed let other code react to the window opening and closing.
 */
#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brisk {

// Capture options window: destination folder and picture format of a snapshot.
class TForm3 : public QWidget {
    Q_OBJECT

public:
    // With no parent the widget is a top-level window.
    explicit TForm3(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QGroupBox* RadioGroup = nullptr;
    QButtonGroup* RadioGroupItems = nullptr;  // ids 0..3 = format index
    QCheckBox* CheckBox = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

signals:
    void shown();
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace brisk
