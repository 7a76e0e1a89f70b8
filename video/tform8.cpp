/*
 * Builds the Controls window: a skinned background with two tab buttons and a close button, and
 * two pages stacked in one place below the tabs, the ten-band equaliser page and the video colour
 * page. Every button and slider goes through addButton or addSlider. Each one is named and placed,
 * its signals are forwarded as the window's own signals carrying its number, and it is appended to
 * buttons or sliders in the order made. The equaliser page also gets a presets menu whose
 * checkable actions are made from equalizerPresets() in order, put in one action group and stored
 * into the named action fields. showPage swaps the pages, a left press on the background starts a
 * window move, and Escape closes the window.
 */
#include "video/tform8.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

#include "skin/skin_metrics.h"
#include "video/equalizer.h"
#include "windows/button_label.h"
#include "windows/controls.h"
#include "windows/slider_label.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

// A plain picture label: unlike the buttons and sliders it forwards no signals and joins neither
// list.
QLabel* image(QWidget* parent, const char* name, int x, int y, int w, int h) {
    return place(new QLabel(parent), name, x, y, w, h);
}

}  // namespace

ButtonLabel* TForm8::addButton(QWidget* parent, const char* name, int id, int x, int y) {
    auto* b = new ButtonLabel(id, parent);
    // The size comes from kButtonSizes indexed by the button's number, so id must lie within that
    // table; callers give only the position.
    const PixelSize size = kButtonSizes[static_cast<std::size_t>(id)];
    place(b, name, x, y, size.width, size.height);
    connect(b, &ButtonLabel::hovered, this, &TForm8::buttonHovered);
    connect(b, &ButtonLabel::pressed, this, &TForm8::buttonPressed);
    connect(b, &ButtonLabel::released, this, &TForm8::buttonReleased);
    connect(b, &ButtonLabel::clicked, this, &TForm8::buttonClicked);
    // Buttons land in construction order: 45, 46 and 44 on the window, then 17, 18 and 66 on the
    // equaliser page.
    buttons.push_back(b);
    return b;
}

SliderLabel* TForm8::addSlider(QWidget* parent, const char* name, int id, int x, int y, int w,
                               int h) {
    auto* s = place(new SliderLabel(id, parent), name, x, y, w, h);
    connect(s, &SliderLabel::down, this, &TForm8::sliderDown);
    connect(s, &SliderLabel::moved, this, &TForm8::sliderMoved);
    connect(s, &SliderLabel::up, this, &TForm8::sliderUp);
    // Appending in construction order is what puts sliders in number order: bands 2 to 11 first,
    // colour sliders 12 to 15 after.
    sliders.push_back(s);
    return s;
}

TForm8::TForm8(QWidget* parent) : QWidget(parent) {
    setUpSkinnedWindow(this, QStringLiteral("TForm8"), 312, 321);
    setWindowTitle(QStringLiteral("Controls"));

    // The background label covers the whole 312 x 321 window.
    Image = image(this, "Image", 0, 0, 312, 321);
    Image1 = addButton(this, "Image1", 45, 8, 32);
    Image2 = addButton(this, "Image2", 46, 100, 32);
    Image15 = addButton(this, "Image15", 44, 284, 6);

    // Both pages share one place below the tabs; the colour page starts hidden.
    Panel1 = place(new QWidget(this), "Panel1", 8, 57, 304, 145);
    Image3 = image(Panel1, "Image3", 0, 0, 304, 145);
    // Pointers to the fields let one loop fill ten named members.
    SliderLabel** const bands[] = {&Image4, &Image5,  &Image6,  &Image7,  &Image8,
                                   &Image9, &Image10, &Image11, &Image12, &Image13};
    for (int k = 0; k < 10; ++k) {
        // For k = 0 the slider is Image4, number 2, at x 16; each band sits 24 pixels further
        // right, so k = 9 gives Image13, number 11, at x 232.
        const QByteArray name = "Image" + QByteArray::number(k + 4);
        *bands[k] = addSlider(Panel1, name.constData(), k + 2, 16 + k * 24, 17, 14, 110);
    }
    Image16 = addButton(Panel1, "Image16", 17, 256, 17);
    Image17 = addButton(Panel1, "Image17", 18, 256, 47);
    Image18 = addButton(Panel1, "Image18", 66, 256, 77);

    Panel2 = place(new QWidget(this), "Panel2", 8, 57, 304, 145);
    Image14 = image(Panel2, "Image14", 0, 0, 304, 145);
    SliderLabel** const colours[] = {&Image21, &Image22, &Image23, &Image24};
    QLabel** const labels[] = {&Label1, &Label2, &Label3, &Label4};
    const char* const captions[] = {"Hue", "Saturation", "Contrast", "Brightness"};
    for (int i = 0; i < 4; ++i) {
        // Rows are 32 pixels apart, with the slider 3 pixels below its caption: i = 2 gives Label3
        // "Contrast" at y 80 and Image23, number 14, at y 83.
        const int y = 16 + i * 32;
        const QByteArray label = "Label" + QByteArray::number(i + 1);
        const QByteArray slider = "Image" + QByteArray::number(i + 21);
        *labels[i] = place(new QLabel(QString::fromLatin1(captions[i]), Panel2), label.constData(),
                           12, y, 80, 18);
        *colours[i] =
            addSlider(Panel2, slider.constData(), i + 12, 96, y + 3, 196, kColourBarSize.height);
    }
    // Hiding the colour page matches page_ starting at 0, so the equaliser page is the one shown
    // first.
    Panel2->hide();
    // The page backgrounds let the window be dragged like its own background.
    for (QLabel* background : {Image, Image3, Image14}) {
        // Presses on these labels pass to the widget beneath them; a page leaves them unhandled,
        // so they reach this window's mousePressEvent.
        background->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Tracking delivers moves with no button held, so passing over a page or the background
    // reaches mouseMoveEvent; buttons accept their own moves, so those stop there.
    Panel1->setMouseTracking(true);
    Panel2->setMouseTracking(true);
    setMouseTracking(true);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PresetGroup = new QActionGroup(this);
    PresetGroup->setObjectName(QStringLiteral("PresetGroup"));
    // Filled in the order equalizerPresets() yields its entries.
    QAction** const items[] = {
        &Default1,    &Classical1,      &Club1,      &Dance1, &FullBass1, &FullBassTreble1,
        &FullTreble1, &LaptopSpeakers1, &LargeHall1, &Live1,  &Party1,    &Pop1,
        &Reggae1,     &Rock1,           &Ska1,       &Soft1,  &SoftRock1, &Scare1};
    std::size_t n = 0;
    for (const EqualizerPreset& preset : equalizerPresets()) {
        QAction* action = PopupMenu->addAction(QString::fromLatin1(preset.caption));
        action->setObjectName(QString::fromLatin1(preset.name));
        action->setCheckable(true);
        PresetGroup->addAction(action);
        *items[n++] = action;
    }
}

void TForm8::showPage(int page) {
    // Any value other than 1 selects the equaliser page, so page_ is only ever 0 or 1 and exactly
    // one panel is visible.
    page_ = page == 1 ? 1 : 0;
    Panel1->setVisible(page_ == 0);
    Panel2->setVisible(page_ == 1);
}

void TForm8::mousePressEvent(QMouseEvent* e) {
    // Only the left button drags, and only once a native window exists; startSystemMove hands the
    // move to the windowing system.
    if (e->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
    }
}

void TForm8::mouseMoveEvent(QMouseEvent*) {
    // The position is not used; the signal only reports that the pointer is over the background
    // rather than a button.
    emit backgroundHovered();
}

void TForm8::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window; every other key goes to the base class.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace brisk
