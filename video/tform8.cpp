#include "video/tform8.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

#include "windows/controls.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

QLabel* image(QWidget* parent, const char* name, int x, int y, int w, int h) {
    return place(new QLabel(parent), name, x, y, w, h);
}

}  // namespace

TForm8::TForm8(QWidget* parent) : QWidget(parent) {
    setUpSkinnedWindow(this, QStringLiteral("TForm8"), 312, 321);
    setWindowTitle(QStringLiteral("Controls"));

    Image = image(this, "Image", 0, 0, 312, 321);
    Image1 = image(this, "Image1", 8, 32, 90, 22);
    Image2 = image(this, "Image2", 100, 32, 90, 22);
    Image15 = image(this, "Image15", 284, 6, 20, 20);

    // Both pages share one place below the tabs; the colour page starts hidden.
    Panel1 = place(new QWidget(this), "Panel1", 8, 57, 296, 150);
    Image3 = image(Panel1, "Image3", 0, 0, 296, 150);
    QLabel** const bands[] = {&Image4, &Image5,  &Image6,  &Image7,  &Image8,
                              &Image9, &Image10, &Image11, &Image12, &Image13};
    for (int k = 0; k < 10; ++k) {
        const QByteArray name = "Image" + QByteArray::number(k + 4);
        *bands[k] = image(Panel1, name.constData(), 16 + k * 24, 14, 14, 110);
    }
    Image16 = image(Panel1, "Image16", 258, 14, 30, 22);
    Image17 = image(Panel1, "Image17", 258, 44, 30, 22);
    Image18 = image(Panel1, "Image18", 258, 74, 30, 22);

    Panel2 = place(new QWidget(this), "Panel2", 8, 57, 296, 150);
    Image14 = image(Panel2, "Image14", 0, 0, 296, 150);
    QLabel** const sliders[] = {&Image21, &Image22, &Image23, &Image24};
    QLabel** const labels[] = {&Label1, &Label2, &Label3, &Label4};
    const char* const captions[] = {"Hue", "Saturation", "Contrast", "Brightness"};
    for (int i = 0; i < 4; ++i) {
        const int y = 16 + i * 32;
        const QByteArray label = "Label" + QByteArray::number(i + 1);
        const QByteArray slider = "Image" + QByteArray::number(i + 21);
        *labels[i] = place(new QLabel(QString::fromLatin1(captions[i]), Panel2), label.constData(),
                           12, y, 80, 18);
        *sliders[i] = image(Panel2, slider.constData(), 96, y + 1, 188, 16);
    }
    Panel2->hide();

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PresetGroup = new QActionGroup(this);
    PresetGroup->setObjectName(QStringLiteral("PresetGroup"));
    struct Preset {
        QAction** item;
        const char* name;
        const char* caption;
    };
    const Preset presets[] = {
        {&Default1, "Default1", "[Default]"},
        {&Classical1, "Classical1", "Classical"},
        {&Club1, "Club1", "Club"},
        {&Dance1, "Dance1", "Dance"},
        {&FullBass1, "FullBass1", "Full Bass"},
        {&FullBassTreble1, "FullBassTreble1", "Full Bass && Treble"},
        {&FullTreble1, "FullTreble1", "Full Treble"},
        {&LaptopSpeakers1, "LaptopSpeakers1", "Laptop Speakers"},
        {&LargeHall1, "LargeHall1", "Large Hall"},
        {&Live1, "Live1", "Live"},
        {&Party1, "Party1", "Party"},
        {&Pop1, "Pop1", "Pop"},
        {&Reggae1, "Reggae1", "Reggae"},
        {&Rock1, "Rock1", "Rock"},
        {&Ska1, "Ska1", "Ska"},
        {&Soft1, "Soft1", "Soft"},
        {&SoftRock1, "SoftRock1", "Soft Rock"},
        {&Scare1, "Scare1", "Techo"},
    };
    for (const Preset& preset : presets) {
        QAction* action = PopupMenu->addAction(QString::fromLatin1(preset.caption));
        action->setObjectName(QString::fromLatin1(preset.name));
        action->setCheckable(true);
        PresetGroup->addAction(action);
        *preset.item = action;
    }
}

}  // namespace brisk
