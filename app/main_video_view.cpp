/*
 * MainVideoView carries out the video operations on real widgets: the main window (TForm1), the
 * preferences (TForm2) and, when form4 is non-null, the separate video window (TForm4). Its
 * getters read sizes and settings from widgets. The show and place methods switch and move the
 * still picture (DImage), the engine panel (VideoPanel) and the backdrop (VImage). coverScreen and
 * uncoverScreen move the main window between a full-screen square region and its kRoundCorners
 * region. The full-screen bar is made of seven buttons looked up by object name plus two sliders.
 * On-screen text is one label drawn above a shadow label on each video panel. The timers it hands
 * out are the window's own.
 */
#include "app/main_video_view.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>

#include "app/tform1.h"
#include "app/windows.h"
#include "platform/text.h"
#include "prefs/tform2.h"
#include "skin/skin_startup.h"
#include "skin/skin_windows.h"
#include "video/tform4.h"
#include "windows/widget_text.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

// Passed to setMainWindowRegion when leaving full screen; coverScreen passes 0 instead.
constexpr int kRoundCorners = 16;

// The full-screen bar's buttons: leave, previous, play, pause, stop, next, mute.
std::array<QWidget*, 7> barButtons(TForm1& form) {
    // The index of each entry is the index used in barButtonWidths, placeFullScreenBar,
    // bar.buttonLefts and buttonsShown.
    std::array<QWidget*, 7> out{};
    const char* names[] = {"Image47", "Image48", "Image49", "Image50",
                           "Image51", "Image52", "Image53"};
    for (std::size_t i = 0; i < out.size(); ++i) {
        // findChild returns nullptr when no child has the name, so entries can be null, and both
        // callers check for that.
        out[i] = form.findChild<QWidget*>(names[i]);
    }
    return out;
}

void place(QLabel* label, QWidget* panel, const QFont& font, Rgb colour, const QString& text,
           QPoint at) {
    // Reparenting and making the label native happen only the first time it lands on this panel;
    // later calls only restyle, retext and move it.
    if (label->parentWidget() != panel) {
        label->setParent(panel);
        // A window of its own above the engine's picture, so frames drawn into the panel do
        // not cover the text.
        label->setAttribute(Qt::WA_DontCreateNativeAncestors);
        label->setAttribute(Qt::WA_NativeWindow);
    }
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(colour.r, colour.g, colour.b));
    // With setAutoFillBackground below, this dark fill is painted over the label's whole box
    // behind the text.
    pal.setColor(QPalette::Window, QColor(0x10, 0x10, 0x10));
    label->setPalette(pal);
    label->setAutoFillBackground(true);
    label->setText(text);
    // Sized to the new text before moving, so the box fits the message at its new place.
    label->adjustSize();
    label->move(at);
    label->show();
}

}  // namespace

QRect MainVideoView::screenArea() {
    return brisk::screenArea(*windows_.form1);
}

QSize MainVideoView::videoAreaSize() {
    return windows_.form1->VHouse->size();
}

QSize MainVideoView::backdropSize() {
    return windows_.form1->VImage->size();
}

void MainVideoView::showBackdrop(const Bitmap& picture) {
    windows_.form1->VImage->setPixmap(QPixmap::fromImage(picture.view()));
}

void MainVideoView::showSurface(VideoSurface surface) {
    TForm1& form = *windows_.form1;
    // None hides both surfaces; any other value leaves exactly one of them visible, and Engine
    // leaves only VideoPanel.
    if (surface == VideoSurface::None) {
        form.VideoPanel->hide();
        form.DImage->hide();
        return;
    }
    form.DImage->setVisible(surface == VideoSurface::Still);
    form.VideoPanel->setVisible(surface == VideoSurface::Engine);
}

void MainVideoView::placeSurface(VideoSurface surface, const QRect& where) {
    TForm1& form = *windows_.form1;
    // Any surface but Still and Engine leaves every geometry unchanged.
    if (surface == VideoSurface::Still) {
        form.DImage->setGeometry(where);
    } else if (surface == VideoSurface::Engine) {
        form.VideoPanel->setGeometry(where);
    }
}

void MainVideoView::showStillPicture(const Bitmap& picture) {
    windows_.form1->DImage->setPixmap(QPixmap::fromImage(picture.view()));
}

bool MainVideoView::windowFitsVideo() {
    return windows_.form1->ResizeFormforVideo1->isChecked();
}

void MainVideoView::showViewArea(int viewMode) {
    TForm1& form = *windows_.form1;
    // Each pair's index is the viewMode that shows it, e.g. 2 shows VButtons and VHouse and hides
    // the other six; a viewMode outside 0 to 3 hides all four pairs.
    const std::pair<QWidget*, QWidget*> areas[] = {{form.PLButtons, form.edtPlaylist},
                                                   {form.MLButtons, form.edtMLibrary},
                                                   {form.VButtons, form.VHouse},
                                                   {form.MGButtons, form.MGHouse}};
    for (int mode = 0; mode < 4; ++mode) {
        areas[mode].first->setVisible(viewMode == mode);
        areas[mode].second->setVisible(viewMode == mode);
    }
}

void MainVideoView::placeMainWindow(const QRect& where) {
    windows_.form1->resize(where.size());
    windows_.form1->move(where.topLeft());
}

void MainVideoView::layOutMainWindow() {
    layoutMainWindow(ctx_);
}

void MainVideoView::redrawMainBackground() {
    composeMainBackground(ctx_);
}

void MainVideoView::setMainWindowShown(bool shown) {
    windows_.form1->setVisible(shown);
}

void MainVideoView::coverScreen(const QRect& window) {
    TForm1& form = *windows_.form1;
    setStaysOnTop(form, true);
    setFillsScreen(form, true);
    // 0 in place of kRoundCorners, so the full-screen window has no rounded region; VHouse then
    // fills the window, VImage fills VHouse, and VHouse is raised above the other widgets.
    setMainWindowRegion(form, 0);
    form.setGeometry(window);
    form.VHouse->setGeometry(0, 0, form.width(), form.height());
    form.VImage->setGeometry(form.VHouse->rect());
    form.VHouse->show();
    form.VHouse->raise();
}

void MainVideoView::uncoverScreen() {
    TForm1& form = *windows_.form1;
    // Undoes coverScreen's steps in reverse: the region first, then the staying on top and the
    // screen filling.
    setMainWindowRegion(form, kRoundCorners);
    form.VHouse->hide();
    setStaysOnTop(form, false);
    setFillsScreen(form, false);
}

void MainVideoView::showPointerOverVideo(bool shown) {
    TForm1& form = *windows_.form1;
    // The same cursor goes on all three surfaces, so the pointer is hidden or shown whichever
    // surface is visible.
    const QCursor cursor = shown ? QCursor(Qt::ArrowCursor) : QCursor(Qt::BlankCursor);
    form.VImage->setCursor(cursor);
    form.VideoPanel->setCursor(cursor);
    form.DImage->setCursor(cursor);
}

std::array<int, 7> MainVideoView::barButtonWidths() {
    std::array<int, 7> widths{};
    const auto buttons = barButtons(*windows_.form1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A button that was not found counts as width 0.
        widths[i] = buttons[i] ? buttons[i]->width() : 0;
    }
    return widths;
}

int MainVideoView::barSeekWidth() {
    return windows_.form1->Image55->width();
}

void MainVideoView::placeFullScreenBar(const FullScreenBar& bar,
                                       const std::array<bool, 7>& buttonsShown, bool slidersShown) {
    TForm1& form = *windows_.form1;
    const auto buttons = barButtons(form);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A missing button is skipped, while the other buttons still take their own index's
        // position and shown flag.
        if (!buttons[i]) {
            continue;
        }
        buttons[i]->move(bar.buttonLefts[i], bar.buttonsTop);
        buttons[i]->setVisible(buttonsShown[i]);
        buttons[i]->raise();
    }
    // Both sliders share slidersTop; Image55 is the one whose width barSeekWidth reports.
    form.Image55->move(bar.seekLeft, bar.slidersTop);
    form.Image54->move(bar.volumeLeft, bar.slidersTop);
    form.Image55->setVisible(slidersShown);
    form.Image54->setVisible(slidersShown);
    form.Image55->raise();
    form.Image54->raise();
}

QTimer& MainVideoView::barTimer() {
    return *windows_.form1->Timerf;
}

OsdLook MainVideoView::osdLook() {
    TForm2& prefs = *windows_.form2;
    // Built by aggregate initialisation, so the order of these values must follow OsdLook's field
    // order.
    return {prefs.OSDEnabled->isChecked(), textBytes(prefs.OSDFonts), prefs.OSDFontSize->value(),
            prefs.OSDFGColour->colour(), prefs.OSDBGColour->colour()};
}

void MainVideoView::showOsdText(const std::string& text, const OsdLook& look, QPoint textAt,
                                QPoint shadowAt) {
    QFont font(displayText(look.font));
    font.setPointSize(look.pointSize);
    const QString message = displayText(text);
    // The shadow is placed and raised first and the label raised last, so the text always sits
    // above its shadow in the same font and message.
    auto showOn = [&](QLabel* label, QLabel* shadow, QWidget* panel) {
        place(shadow, panel, font, look.shadow, message, shadowAt);
        place(label, panel, font, look.text, message, textAt);
        shadow->raise();
        label->raise();
    };
    TForm1& m = *windows_.form1;
    showOn(m.OSD1, m.OSD2, m.VideoPanel);
    // Without a separate video window, only the main window's panel shows the text.
    if (TForm4* video = windows_.form4) {
        showOn(video->OSD1, video->OSD2, video->VideoPanel);
    }
}

void MainVideoView::hideOsdText() {
    TForm1& m = *windows_.form1;
    m.OSD1->hide();
    m.OSD2->hide();
    if (TForm4* video = windows_.form4) {
        video->OSD1->hide();
        video->OSD2->hide();
    }
}

QTimer& MainVideoView::osdTimer() {
    return *windows_.form1->TimerOSD;
}

}  // namespace brisk
