/*
 * Asks the desktop's screen saver service over D-Bus to inhibit the screen saver, and later to
 * lift the inhibition. hold records what the caller wants and sends at most one asynchronous
 * Inhibit request at a time. The cookie from the reply is kept, and release or the destructor
 * hands it back in UnInhibit. If hold(false) arrives while Inhibit is pending, the reply handler
 * sees wanted_ false and releases at once.
 */
#include "desktop/screen_awake.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "context/app_title.h"

namespace brisk {

namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kPath = "/org/freedesktop/ScreenSaver";

QDBusMessage call(const char* method) {
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

}  // namespace

ScreenAwake::ScreenAwake(QDBusConnection bus) : bus_(std::move(bus)) {}

ScreenAwake::~ScreenAwake() {
    wanted_ = false;
    if (cookie_) {
        // Sent without waiting for the answer; a service also lets go of a client that leaves.
        QDBusMessage m = call("UnInhibit");
        m << *cookie_;
        bus_.send(m);
        cookie_.reset();
    }
}

void ScreenAwake::hold(bool on) {
    wanted_ = on;
    // While a request is pending, only wanted_ changes. The reply handler reads it once the cookie
    // arrives, so hold(true) followed quickly by hold(false) costs no second request.
    if (!bus_.isConnected() || asking_) {
        return;  // an answer under way settles it
    }
    if (on && !cookie_) {
        QDBusMessage m = call("Inhibit");
        m << QString(kAppTitle) << QString("Playing a video");
        asking_ = true;
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(m, 5000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* w) {
                    w->deleteLater();
                    // asking_ is cleared before the reply is inspected, so an error reply also
                    // lets the next hold call try again.
                    asking_ = false;
                    QDBusPendingReply<uint32_t> reply = *w;
                    if (reply.isError()) {
                        return;  // no such service: nothing to hold
                    }
                    cookie_ = reply.value();
                    if (!wanted_) {
                        release();
                    }
                });
    } else if (!on && cookie_) {
        release();
    }
}

void ScreenAwake::release() {
    QDBusMessage m = call("UnInhibit");
    m << *cookie_;
    bus_.asyncCall(m, 5000);
    cookie_.reset();
}

}  // namespace brisk
