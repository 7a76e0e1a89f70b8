#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <string>

#include "desktop/desktop_rules.h"

namespace brisk {

struct AppContext;

// What the desktop may ask of the windows.
struct DesktopHooks {
    std::function<void()> raise;
    std::function<void()> quit;
    std::function<void(const std::string& path)> open;  // as a file handed over from the desktop
};

inline constexpr const char* kMediaControlsBusName = "org.mpris.MediaPlayer2.brisk_player";
inline constexpr const char* kMediaControlsPath = "/org/mpris/MediaPlayer2";

// The player on the session bus for the desktop's media keys and panel widgets. `update` tells
// the bus what changed since the last call.
class MediaControls : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    MediaControls(AppContext& ctx, DesktopHooks hooks, QDBusConnection bus);
    ~MediaControls() override;

    // The object is on the bus and the name is ours.
    bool registered() const { return registered_; }
    const QString& busName() const { return busName_; }
    void update();

    AppContext& context() { return ctx_; }
    const DesktopHooks& hooks() const { return hooks_; }
    const DesktopPlayerState& announced() const { return last_; }
    // Answers the call being served with an error. The bus gives its context to the object on
    // the path, not to the interface's adaptor.
    void refuseCall(const QString& why) { sendErrorReply(QDBusError::InvalidArgs, why); }

private:
    AppContext& ctx_;
    DesktopHooks hooks_;
    QDBusConnection bus_;
    QString busName_;
    bool registered_ = false;
    DesktopPlayerState last_;
    QElapsedTimer sinceLast_;
};

}  // namespace brisk
