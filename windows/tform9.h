#pragma once

#include "windows/skinned_window.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace brisk {

class ButtonLabel;

// Start-up wizard: five pages of first-run choices with shared navigation controls. A click on
// the label of "Don't show the wizard again" or of the playlist box toggles the box.
class TForm9 : public SkinnedWindow {
    Q_OBJECT

public:
    explicit TForm9(QWidget* parent = nullptr);

    // Shows page 0..4 alone and moves the shared controls onto it.
    void showPage(int page);
    int page() const { return page_; }
    QWidget* pagePanel(int page) const;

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
    ButtonLabel* Image1 = nullptr;  // skip, button 47
    ButtonLabel* Image2 = nullptr;  // next, 48
    ButtonLabel* Image3 = nullptr;  // previous, 49
    ButtonLabel* Image4 = nullptr;  // finish, 50
    QLabel* Image5 = nullptr;       // picture

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int page_ = 0;
};

}  // namespace brisk
