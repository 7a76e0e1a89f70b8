/*
 * Runs the rating window: it shows the target's current stars, previews the stars under the
 * pointer, and on a press hands the new rating to the ratings code and closes. The six star
 * pictures come from the skin each time the window opens and are dropped when it hides. Close
 * button 54 is pressed and released like the other skin buttons.
 */
#include "app/main_rate_view.h"

#include <QLabel>

#include "app/windows.h"
#include "context/context.h"
#include "library/rate_stars.h"
#include "library/ratings.h"
#include "library/tform11.h"
#include "platform/text.h"
#include "skin/button_engine.h"
#include "skin/skin_startup.h"
#include "skin/skin_windows.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

constexpr int kCloseButton = 54;

}  // namespace

MainRateView::MainRateView(AppContext& ctx, Windows& windows) : ctx_(ctx), windows_(windows) {
    TForm11* f = windows.form11;
    QObject::connect(f, &TForm11::starsHovered, f, [this](int x, int width) {
        // A preview of zero or fewer stars leaves the current picture shown.
        if (int stars = previewStars(starPercent(x, width)); stars > 0) {
            showStars(stars);
        }
    });
    QObject::connect(f, &TForm11::starsPressed, f, [this, f](int x, int width) {
        // Uses the target saved by showRateWindow, so that must run before any press.
        applyRating(ctx_, target_, pressedStars(starPercent(x, width)));
        f->close();
    });
    QObject::connect(f, &TForm11::backgroundHovered, f, [this] {
        // Leaving the stars restores the target's own rating.
        showStars(target_.rating);
        hoverButton(ctx_.skin, -1);
    });
    QObject::connect(f, &TForm11::closeHovered, f,
                     [this] { hoverButton(ctx_.skin, kCloseButton); });
    QObject::connect(f, &TForm11::closePressed, f,
                     [this] { pressButton(ctx_.skin, kCloseButton); });
    QObject::connect(f, &TForm11::closeReleased, f, [this, f](bool inside) {
        releaseButton(ctx_.skin, kCloseButton);
        // The window closes only if the release happens over the close button.
        if (inside) {
            f->close();
        }
    });
    // Frees the star pictures once the window is hidden.
    QObject::connect(f, &TForm11::hidden, f, [this] { stars_ = {}; });
}

void MainRateView::showRateWindow(const RateTarget& target) {
    TForm11& f = *windows_.form11;
    dressSecondaryWindow(ctx_, f, f.Image, "bg7.png", {f.Label1, f.lblFileName}, "p2text");
    const QRect screen = screenArea(f);
    f.move(screen.x() + (screen.width() - f.width()) / 2,
           screen.y() + (screen.height() - f.height()) / 2);
    f.lblFileName->setText(displayText(target.fileName));
    // Saved before the stars are shown, since the handlers read it.
    target_ = target;
    const std::vector<Bitmap> pictures =
        skinPictures(ctx_, {"lr0.png", "lr1.png", "lr2.png", "lr3.png", "lr4.png", "lr5.png"});
    stars_ = {};
    // A picture the skin lacks leaves its slot empty; no more than six are kept.
    for (std::size_t n = 0; n < pictures.size() && n < stars_.size(); ++n) {
        if (!pictures[n].empty()) {
            stars_[n] = QPixmap::fromImage(pictures[n].view());
        }
    }
    showStars(target.rating);
    f.show();
    f.raise();
    paintButton(ctx_.skin, kCloseButton);
}

void MainRateView::showStars(int stars) {
    // Only 0 to 5 stars have a picture; anything else changes nothing.
    if (stars < 0 || stars >= static_cast<int>(stars_.size())) {
        return;
    }
    windows_.form11->Image3->setPixmap(stars_[static_cast<std::size_t>(stars)]);
}

}  // namespace brisk
