/*
 * Connects the skin engine to the Qt widgets. The constructor files the main window's buttons and
 * sliders into fixed arrays by their ids, and registerSecondarySkinControls builds a host that
 * also maps the secondary windows' controls, watches those windows and installs it. The event
 * filter paints a watched window's skinned controls on that window's first show. The other
 * overrides turn the engine's boxes and bitmaps into widget geometry and pixmaps, mostly finding
 * main-window controls by object name.
 */
#include "app/skin_host.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <set>

#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "library/tform11.h"
#include "skin/button_engine.h"
#include "skin/skin_startup.h"
#include "skin/skin_windows.h"
#include "skin/slider_engine.h"
#include "video/tform8.h"
#include "video/video_display.h"
#include "windows/tform10.h"
#include "windows/tform14.h"
#include "windows/tform7.h"
#include "windows/tform9.h"

namespace brisk {

namespace {

// Copies the geometry relative to the parent, so a widget at (10,20) sized 80x24 gives
// Box{10,20,80,24}.
Box boxOf(const QWidget& w) {
    const QRect g = w.geometry();
    return Box{g.x(), g.y(), g.width(), g.height()};
}

void place(QWidget& w, const Box& box) {
    w.setGeometry(box.left, box.top, box.width, box.height);
}

}  // namespace

MainSkinHost::MainSkinHost(AppContext& ctx, TForm1& form) : ctx_(ctx), form_(form) {
    for (ButtonLabel* b : form.buttons) {
        registerButton(b->id(), b);
    }
    for (SliderLabel* s : form.sliders) {
        registerSlider(s->id(), s);
    }
}

// An index outside 0..kButtonCount-1 is ignored, so that control is never painted. Registering an
// index again replaces the earlier control.
void MainSkinHost::registerButton(int index, QLabel* control) {
    if (index >= 0 && index < kButtonCount) {
        buttons_[static_cast<std::size_t>(index)] = control;
    }
}

void MainSkinHost::registerSlider(int index, QLabel* control) {
    if (index >= 0 && index < kSliderCount) {
        sliders_[static_cast<std::size_t>(index)] = control;
    }
}

// There is no range check on which, so it must be below kSkinWindowCount, and window must not be
// null.
void MainSkinHost::watchWindow(QWidget* window, SkinWindow which) {
    windows_[static_cast<std::size_t>(which)] = window;
    window->installEventFilter(this);
}

// windowShown stays true once set, so only the first Show of each watched window paints its
// buttons and sliders. The event is never swallowed: the base filter's answer is returned.
bool MainSkinHost::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Show) {
        for (std::size_t w = 0; w < windows_.size(); ++w) {
            if (windows_[w] != watched || ctx_.skin.windowShown[w]) {
                continue;
            }
            ctx_.skin.windowShown[w] = true;
            for (int i = 0; i < kButtonCount; ++i) {
                if (buttonWindow(i) == static_cast<SkinWindow>(w)) {
                    paintButton(ctx_.skin, i);
                }
            }
            for (int i = 0; i < kSliderCount; ++i) {
                if (sliderWindow(i) == static_cast<SkinWindow>(w)) {
                    paintSlider(ctx_.skin, i);
                }
            }
        }
    }
    return QObject::eventFilter(watched, e);
}

// The index is not range-checked here, so callers must keep it below kButtonCount. The label is
// resized to the bitmap before it shows it.
void MainSkinHost::showButtonPicture(int index, const Bitmap& picture) {
    QLabel* c = buttons_[static_cast<std::size_t>(index)];
    if (!c || picture.empty()) {
        return;  // no picture: the control keeps what it shows
    }
    c->resize(picture.width(), picture.height());
    c->setPixmap(QPixmap::fromImage(picture.view()));
}

// Unlike a button, a slider control keeps its size and only swaps its picture.
void MainSkinHost::showSliderPicture(int index, const Bitmap& picture) {
    QLabel* c = sliders_[static_cast<std::size_t>(index)];
    if (c && !picture.empty()) {
        c->setPixmap(QPixmap::fromImage(picture.view()));
    }
}

// Gives {0,0} for an index out of range or for a slider with no registered control.
PixelSize MainSkinHost::sliderControlSize(int index) {
    QLabel* c =
        index >= 0 && index < kSliderCount ? sliders_[static_cast<std::size_t>(index)] : nullptr;
    return c ? PixelSize{c->width(), c->height()} : PixelSize{0, 0};
}

void MainSkinHost::clearStatusHint() {
    // The status hint is cleared unless the label reads exactly "Opening ...", so that text
    // survives.
    if (form_.lblStatus->text() != QLatin1String("Opening ...")) {
        form_.lblStatus->clear();
    }
}

std::vector<int> MainSkinHost::bookmarks() {
    return bookmarksToDraw(ctx_);
}

PixelSize MainSkinHost::mainWindowSize() {
    return {form_.width(), form_.height()};
}

void MainSkinHost::shapeMainWindow(int cornerDiameter) {
    setMainWindowRegion(form_, cornerDiameter);
}

std::map<std::string, Box> MainSkinHost::controlBoxes() {
    std::map<std::string, Box> boxes;
    // findChildren searches all descendants. Unnamed widgets are skipped, and emplace keeps the
    // first widget found for a repeated name.
    for (QWidget* w : form_.findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty()) {
            boxes.emplace(w->objectName().toStdString(), boxOf(*w));
        }
    }
    return boxes;
}

Box MainSkinHost::controlBox(const std::string& control) {
    auto* w = form_.findChild<QWidget*>(QString::fromStdString(control));
    return w ? boxOf(*w) : Box{};
}

void MainSkinHost::placeControls(const std::map<std::string, Box>& boxes) {
    // This matches controlBoxes: with the same traversal order, only the first widget of each name
    // moves. That way a box read there goes back to the widget it came from.
    std::set<std::string> placed;  // the first control of a name, as controlBoxes gives it
    for (QWidget* w : form_.findChildren<QWidget*>()) {
        std::string name = w->objectName().toStdString();
        auto it = boxes.find(name);
        if (it != boxes.end() && placed.insert(std::move(name)).second) {
            place(*w, it->second);
        }
    }
}

void MainSkinHost::fitToText(const std::string& control) {
    if (auto* w = form_.findChild<QWidget*>(QString::fromStdString(control))) {
        w->adjustSize();
    }
}

void MainSkinHost::showBackground(const Bitmap& picture) {
    form_.Image58->setPixmap(QPixmap::fromImage(picture.view()));
}

void MainSkinHost::showTextColours(Rgb fileName, Rgb time, Rgb status) {
    setLabelColour(form_.lblCurrentFile, fileName);
    setLabelColour(form_.lblProgress, time);
    setLabelColour(form_.lblStatus, status);
}

void MainSkinHost::showPlaylistLook(const PlaylistLook& look) {
    // The viewport update makes the playlist repaint with the new look.
    form_.edtPlaylist->setLook(&look);
    form_.edtPlaylist->viewport()->update();
}

void MainSkinHost::showPanelBarPiece(const std::string& control, const Bitmap& picture) {
    if (auto* label = form_.findChild<QLabel*>(QString::fromStdString(control))) {
        label->resize(picture.width(), picture.height());
        label->setPixmap(QPixmap::fromImage(picture.view()));
    }
}

void MainSkinHost::arrangePanelBars() {
    for (QWidget* bar : {form_.PLButtons, form_.MLButtons, form_.VButtons, form_.MGButtons}) {
        form_.layoutBar(bar);
    }
}

void MainSkinHost::repaintBackdrop() {
    brisk::repaintBackdrop(ctx_);
}

// Does nothing when no skin host is installed. Worked ids: equaliser bands Image4..Image13 become
// sliders 2..11, and the colour images Image21..Image24 become sliders 12..15. Ids also taken by
// main-window controls are overridden, since these registrations run after the constructor.
void registerSecondarySkinControls(AppContext& ctx, Windows& w) {
    if (!ctx.skinHost) {
        return;
    }
    auto host = std::make_unique<MainSkinHost>(ctx, *w.form1);
    TForm8& c = *w.form8;
    const std::pair<int, QLabel*> controlsButtons[] = {{17, c.Image16}, {18, c.Image17},
                                                       {44, c.Image15}, {45, c.Image1},
                                                       {46, c.Image2},  {66, c.Image18}};
    for (auto [index, control] : controlsButtons) {
        host->registerButton(index, control);
    }
    QLabel* bands[] = {c.Image4, c.Image5,  c.Image6,  c.Image7,  c.Image8,
                       c.Image9, c.Image10, c.Image11, c.Image12, c.Image13};
    for (int i = 0; i < 10; ++i) {
        host->registerSlider(2 + i, bands[i]);
    }
    QLabel* colours[] = {c.Image21, c.Image22, c.Image23, c.Image24};
    for (int i = 0; i < 4; ++i) {
        host->registerSlider(12 + i, colours[i]);
    }
    host->registerButton(29, w.form7->ImageClose);
    host->registerButton(47, w.form9->Image1);
    host->registerButton(48, w.form9->Image2);
    host->registerButton(49, w.form9->Image3);
    host->registerButton(50, w.form9->Image4);
    host->registerButton(51, w.form10->Image1);
    host->registerButton(52, w.form10->Image2);
    host->registerButton(53, w.form10->Image3);
    host->registerButton(54, w.form11->Image1);
    host->registerButton(64, w.form14->Image1);
    host->registerButton(65, w.form14->Image2);
    host->watchWindow(w.form8, SkinWindow::Controls);
    host->watchWindow(w.form7, SkinWindow::MediaInfo);
    host->watchWindow(w.form9, SkinWindow::Wizard);
    host->watchWindow(w.form10, SkinWindow::Updater);
    host->watchWindow(w.form11, SkinWindow::RateFile);
    host->watchWindow(w.form14, SkinWindow::MinimiseQuestion);
    // Ownership moves only after every registration and watch, so the installed host is complete.
    installSkinHost(ctx, std::move(host));
}

}  // namespace brisk
