#include "app/small_windows.h"

#include "context/context.h"
#include "skin/button_engine.h"
#include "windows/button_label.h"

namespace brisk {

void connectSkinButton(AppContext& ctx, ButtonLabel* button, std::function<void()> clicked) {
    QObject::connect(button, &ButtonLabel::hovered, button,
                     [&ctx](int id) { hoverButton(ctx.skin, id); });
    QObject::connect(button, &ButtonLabel::pressed, button,
                     [&ctx](int id) { pressButton(ctx.skin, id); });
    QObject::connect(button, &ButtonLabel::released, button,
                     [&ctx](int id) { releaseButton(ctx.skin, id); });
    QObject::connect(button, &ButtonLabel::clicked, button,
                     [clicked = std::move(clicked)](int) { clicked(); });
}

}  // namespace brisk
