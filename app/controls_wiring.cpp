/*
 * Runs the controls window, which has an equaliser page and a video-colour page.
 * wireControlsWindow sends each button and slider event to the skin engine first, then to the
 * equaliser or colour handlers. It maps slider ids 2..11 to bands 0..9 and ids 12..15 to colour
 * channels 0..3, and connects each presets menu entry to its index. openControlsWindow sizes,
 * centres and dresses the window in the skin before showing the requested page.
 */
#include "app/controls_wiring.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

#include "app/dispatcher.h"
#include "app/windows.h"
#include "context/context.h"
#include "skin/button_engine.h"
#include "skin/skin_startup.h"
#include "skin/skin_windows.h"
#include "skin/slider_engine.h"
#include "video/controls_window.h"
#include "video/tform8.h"
#include "windows/button_label.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

constexpr int kEqualizerTab = 45;
constexpr int kColourTab = 46;

// Reads the page back from f.page() after switching, so the two tab latches match what the window
// shows, whatever showPage did with the request.
void showControlsPage(AppContext& ctx, TForm8& f, int page) {
    f.showPage(page);
    setLatch(ctx.skin, kEqualizerTab, f.page() == 0);
    setLatch(ctx.skin, kColourTab, f.page() == 1);
}

void controlsButtonClicked(AppContext& ctx, Windows& w, int id) {
    TForm8& f = *w.form8;
    switch (id) {
        case 44:
            f.close();
            break;
        case kEqualizerTab:
            showControlsPage(ctx, f, 0);
            break;
        case kColourTab:
            showControlsPage(ctx, f, 1);
            break;
        case 17:
            dispatchCommand(ctx, w, Command::EqualizerLinkToggle);
            break;
        case 18:
            dispatchCommand(ctx, w, Command::EqualizerReset);
            break;
        case 66:
            // The button's place within its page, counted from the window's corner.
            f.PopupMenu->popup(f.pos() + f.Image18->pos());
            break;
        default:
            break;
    }
}

bool isBandSlider(int id) {
    return id >= 2 && id <= 11;
}

bool isColourSlider(int id) {
    return id >= 12 && id <= 15;
}

}  // namespace

void wireControlsWindow(AppContext& ctx, Windows& w) {
    TForm8& f = *w.form8;
    QObject::connect(&f, &TForm8::buttonHovered, &f, [&ctx](int id) { hoverButton(ctx.skin, id); });
    QObject::connect(&f, &TForm8::backgroundHovered, &f, [&ctx] { hoverButton(ctx.skin, -1); });
    QObject::connect(&f, &TForm8::buttonPressed, &f, [&ctx](int id) { pressButton(ctx.skin, id); });
    QObject::connect(&f, &TForm8::buttonReleased, &f,
                     [&ctx](int id) { releaseButton(ctx.skin, id); });
    QObject::connect(&f, &TForm8::buttonClicked, &f,
                     [&ctx, &w](int id) { controlsButtonClicked(ctx, w, id); });
    QObject::connect(&f, &TForm8::sliderDown, &f, [&ctx](int id, int x, int y) {
        // The skin engine handles the pointer first, so the band and colour handlers run after the
        // slider has taken its new value.
        sliderDown(ctx.skin, id, x, y);
        if (isBandSlider(id)) {
            // Subtracting 2 turns a slider id into a band index: id 2 is band 0 and id 11 is band
            // 9.
            bandPressed(ctx, id - 2);
        } else if (isColourSlider(id)) {
            colourSliderUsed(ctx, id - 12);
        }
    });
    QObject::connect(&f, &TForm8::sliderMoved, &f, [&ctx](int id, int x, int y) {
        // While a slider is dragged only the bands react; colour sliders act on press and release
        // alone.
        sliderMove(ctx.skin, id, x, y);
        if (isBandSlider(id)) {
            bandMoved(ctx, id - 2);
        }
    });
    QObject::connect(&f, &TForm8::sliderUp, &f, [&ctx](int id, int x, int y) {
        sliderUp(ctx.skin, id, x, y);
        if (isBandSlider(id)) {
            bandReleased(ctx, id - 2);
        } else if (isColourSlider(id)) {
            colourSliderUsed(ctx, id - 12);
        }
    });
    const QList<QAction*> presets = f.PopupMenu->actions();
    for (int i = 0; i < presets.size(); ++i) {
        // Each entry captures its menu position i as the preset number, so reordering the menu
        // changes which preset an entry chooses.
        QObject::connect(presets[i], &QAction::triggered, &f, [&ctx, i] { choosePreset(ctx, i); });
    }
}

void openControlsWindow(AppContext& ctx, Windows& w, int page) {
    TForm8& f = *w.form8;
    // Fixed size of 320 by 210, with the backdrop label stretched to cover it.
    f.resize(320, 210);
    f.Image->resize(f.size());
    const QRect screen = screenArea(f);
    // Centres the window in the screen area: for a 1920 by 1080 area at the origin, x is (1920 -
    // 320) / 2 = 800 and y is (1080 - 210) / 2 = 435.
    f.move(screen.x() + (screen.width() - f.width()) / 2,
           screen.y() + (screen.height() - f.height()) / 2);
    dressSecondaryWindow(ctx, f, f.Image, "bg4.png", {f.Label1, f.Label2, f.Label3, f.Label4},
                         "ctext");
    const std::vector<Bitmap> pages = skinPictures(ctx, {"cbg1.png", "cbg2.png"});
    QLabel* const backgrounds[] = {f.Image3, f.Image14};
    // Uses at most two pictures and skips empty ones, so a page whose picture is missing keeps its
    // current pixmap.
    for (std::size_t i = 0; i < pages.size() && i < 2; ++i) {
        if (!pages[i].empty()) {
            backgrounds[i]->setPixmap(QPixmap::fromImage(pages[i].view()));
        }
    }
    showControlsPage(ctx, f, page);
    f.show();
    f.raise();
    repaintEqualizerAndColourSliders(ctx);
}

}  // namespace brisk
