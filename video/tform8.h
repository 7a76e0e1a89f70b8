#pragma once

#include <QWidget>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace brisk {

// Controls window: a ten-band equaliser page and a video colour page.
class TForm8 : public QWidget {
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);

    QLabel* Image = nullptr;    // background
    QLabel* Image1 = nullptr;   // equaliser tab
    QLabel* Image2 = nullptr;   // video colour tab
    QLabel* Image15 = nullptr;  // close button

    QWidget* Panel1 = nullptr;  // equaliser page
    QLabel* Image3 = nullptr;   // its background
    QLabel* Image4 = nullptr;   // band sliders, band 0 ...
    QLabel* Image5 = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Image7 = nullptr;
    QLabel* Image8 = nullptr;
    QLabel* Image9 = nullptr;
    QLabel* Image10 = nullptr;
    QLabel* Image11 = nullptr;
    QLabel* Image12 = nullptr;
    QLabel* Image13 = nullptr;  // ... band 9
    QLabel* Image16 = nullptr;  // linked bands switch
    QLabel* Image17 = nullptr;  // reset to flat
    QLabel* Image18 = nullptr;  // presets menu button

    QWidget* Panel2 = nullptr;  // video colour page
    QLabel* Image14 = nullptr;  // its background
    QLabel* Image21 = nullptr;  // hue slider
    QLabel* Image22 = nullptr;  // saturation slider
    QLabel* Image23 = nullptr;  // contrast slider
    QLabel* Image24 = nullptr;  // brightness slider
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;

    QMenu* PopupMenu = nullptr;  // equaliser presets
    QActionGroup* PresetGroup = nullptr;
    QAction* Default1 = nullptr;
    QAction* Classical1 = nullptr;
    QAction* Club1 = nullptr;
    QAction* Dance1 = nullptr;
    QAction* FullBass1 = nullptr;
    QAction* FullBassTreble1 = nullptr;
    QAction* FullTreble1 = nullptr;
    QAction* LaptopSpeakers1 = nullptr;
    QAction* LargeHall1 = nullptr;
    QAction* Live1 = nullptr;
    QAction* Party1 = nullptr;
    QAction* Pop1 = nullptr;
    QAction* Reggae1 = nullptr;
    QAction* Rock1 = nullptr;
    QAction* Ska1 = nullptr;
    QAction* Soft1 = nullptr;
    QAction* SoftRock1 = nullptr;
    QAction* Scare1 = nullptr;
};

}  // namespace brisk
