/*
 * Shows and wires two small skinned windows, the update prompt and the loading notice.
 * connectSkinButton routes a button's hover, press and release to the skin's button engine by id,
 * and turns a click into an action the caller supplies. wireSmallWindows uses it for the prompt's
 * three buttons, reports background hovers as id -1 and then hooks the popup menus. Each show
 * function dresses its window from the skin, places it on its screen, shows it and raises it.
 */
#include "app/small_windows.h"

#include <QLabel>

#include "app/dispatcher.h"
#include "app/skinned_menus.h"
#include "app/windows.h"
#include "context/context.h"
#include "skin/button_engine.h"
#include "skin/skin_windows.h"
#include "windows/button_label.h"
#include "windows/tform10.h"
#include "windows/tform6.h"
#include "windows/window_frame.h"

namespace brisk {

void connectSkinButton(AppContext& ctx, ButtonLabel* button, std::function<void()> clicked) {
    QObject::connect(button, &ButtonLabel::hovered, button,
                     [&ctx](int id) { hoverButton(ctx.skin, id); });
    QObject::connect(button, &ButtonLabel::pressed, button,
                     [&ctx](int id) { pressButton(ctx.skin, id); });
    QObject::connect(button, &ButtonLabel::released, button,
                     [&ctx](int id) { releaseButton(ctx.skin, id); });
    // The click's id is dropped, and the action is moved into the lambda so the connection owns
    // its only copy.
    QObject::connect(button, &ButtonLabel::clicked, button,
                     [clicked = std::move(clicked)](int) { clicked(); });
}

void showUpdatePrompt(AppContext& ctx, Windows& windows) {
    TForm10& f = *windows.form10;
    dressSecondaryWindow(ctx, f, f.Image, "bg9.png", {f.Label1, f.Label2}, "p4text");
    const QRect s = screenArea(f);
    // Centred across, and 50 pixels above centre down: for a 1920×1080 area at the origin and a
    // 400×200 window, x = 960 − 200 = 760 and y = 540 − 100 − 50 = 390.
    f.move(s.x() + s.width() / 2 - f.width() / 2, s.y() + s.height() / 2 - f.height() / 2 - 50);
    f.show();
    f.raise();
    // Paints the prompt's buttons by their engine ids once the window is on screen.
    for (int button : {51, 52, 53}) {
        paintButton(ctx.skin, button);
    }
}

void showLoadingNotice(AppContext& ctx, Windows& windows) {
    TForm6& f = *windows.form6;
    dressSecondaryWindow(ctx, f, f.Image, "bg10.png", {f.Label1}, "p5text");
    const QRect s = screenArea(f);
    // Exactly centred, with the halving done after the subtraction, and no upward offset as the
    // prompt has.
    f.move(s.x() + (s.width() - f.width()) / 2, s.y() + (s.height() - f.height()) / 2);
    f.show();
    f.raise();
}

void wireSmallWindows(AppContext& ctx, Windows& w) {
    TForm10* prompt = w.form10;
    connectSkinButton(ctx, prompt->Image1, [prompt] { prompt->close(); });
    connectSkinButton(ctx, prompt->Image2, [] { openProductWebPage(); });
    connectSkinButton(ctx, prompt->Image3, [prompt] { prompt->close(); });
    // Hovering the bare background reports id -1, which matches no button.
    QObject::connect(prompt, &SkinnedWindow::backgroundHovered, prompt,
                     [&ctx] { hoverButton(ctx.skin, -1); });
    QObject::connect(w.form6, &SkinnedWindow::backgroundHovered, w.form6,
                     [&ctx] { hoverButton(ctx.skin, -1); });
    // Runs last, once the windows exist, because skinPopupMenus searches their children for menus.
    skinPopupMenus(ctx, w);
}

}  // namespace brisk
