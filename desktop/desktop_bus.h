#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <memory>

#include "desktop/media_controls.h"
#include "desktop/screen_awake.h"

namespace brisk {

struct AppContext;

// The player's part in the desktop session: media controls for the media keys and panel widgets,
// and the screen kept awake while a video plays. What the player does is looked at four times a
// second and told to the bus when it changed. Without a session bus it does nothing.
class DesktopBus : public QObject {
    Q_OBJECT
public:
    DesktopBus(AppContext& ctx, DesktopHooks hooks, QDBusConnection bus);

    MediaControls& mediaControls() { return controls_; }
    ScreenAwake& screenAwake() { return awake_; }
    // Looks now rather than at the next tick.
    void update();

private:
    AppContext& ctx_;
    MediaControls controls_;
    ScreenAwake awake_;
    QTimer timer_;
};

}  // namespace brisk
