#pragma once

#include <QWidget>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace brisk {

class ButtonLabel;
class SliderLabel;

// Controls window: a ten-band equaliser page and a video colour page.
class TForm8 : public QWidget {
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);

    // 0 equaliser, 1 video colour.
    void showPage(int page);
    int page() const { return page_; }
    // Band sliders then colour sliders, in slider number order (2..15).
    QList<SliderLabel*> sliders;
    QList<ButtonLabel*> buttons;

signals:
    void buttonHovered(int id);
    void buttonPressed(int id);
    void buttonReleased(int id);
    void buttonClicked(int id);
    void sliderDown(int id, int x, int y);
    void sliderMoved(int id, int x, int y);
    void sliderUp(int id, int x, int y);
    void backgroundHovered();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ButtonLabel* addButton(QWidget* parent, const char* name, int id, int x, int y);
    SliderLabel* addSlider(QWidget* parent, const char* name, int id, int x, int y, int w, int h);
    int page_ = 0;

public:
    QLabel* Image = nullptr;         // background
    ButtonLabel* Image1 = nullptr;   // equaliser tab
    ButtonLabel* Image2 = nullptr;   // video colour tab
    ButtonLabel* Image15 = nullptr;  // close button

    QWidget* Panel1 = nullptr;      // equaliser page
    QLabel* Image3 = nullptr;       // its background
    SliderLabel* Image4 = nullptr;  // band sliders, band 0 ...
    SliderLabel* Image5 = nullptr;
    SliderLabel* Image6 = nullptr;
    SliderLabel* Image7 = nullptr;
    SliderLabel* Image8 = nullptr;
    SliderLabel* Image9 = nullptr;
    SliderLabel* Image10 = nullptr;
    SliderLabel* Image11 = nullptr;
    SliderLabel* Image12 = nullptr;
    SliderLabel* Image13 = nullptr;  // ... band 9
    ButtonLabel* Image16 = nullptr;  // linked bands switch
    ButtonLabel* Image17 = nullptr;  // reset to flat
    ButtonLabel* Image18 = nullptr;  // presets menu button

    QWidget* Panel2 = nullptr;       // video colour page
    QLabel* Image14 = nullptr;       // its background
    SliderLabel* Image21 = nullptr;  // hue slider
    SliderLabel* Image22 = nullptr;  // saturation slider
    SliderLabel* Image23 = nullptr;  // contrast slider
    SliderLabel* Image24 = nullptr;  // brightness slider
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
