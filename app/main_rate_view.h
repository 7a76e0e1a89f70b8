#pragma once

#include <QPixmap>
#include <array>

#include "library/rate_view.h"

namespace brisk {

struct AppContext;
struct Windows;

// The rate window as the ratings see it: it shows the target's stars, previews the stars under
// the pointer and hands a press on them to the ratings.
class MainRateView : public RateView {
public:
    MainRateView(AppContext& ctx, Windows& windows);

    void showRateWindow(const RateTarget& target) override;

private:
    void showStars(int stars);

    AppContext& ctx_;
    Windows& windows_;
    RateTarget target_;
    std::array<QPixmap, 6> stars_;  // lr0..lr5, while the window is open
};

}  // namespace brisk
