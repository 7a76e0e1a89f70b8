/*
 * Refreshes the media controls and the screen-awake hold every 250 ms; without a connected bus the
 * timer never starts.
 */
#include "desktop/desktop_bus.h"

#include "desktop/desktop_rules.h"

namespace brisk {

DesktopBus::DesktopBus(AppContext& ctx, DesktopHooks hooks, QDBusConnection bus)
    : ctx_(ctx), controls_(ctx, std::move(hooks), bus), awake_(bus) {
    if (!bus.isConnected()) {
        return;
    }
    timer_.setInterval(250);
    connect(&timer_, &QTimer::timeout, this, &DesktopBus::update);
    timer_.start();
}

void DesktopBus::update() {
    controls_.update();
    awake_.hold(keepsScreenAwake(ctx_));
}

}  // namespace brisk
