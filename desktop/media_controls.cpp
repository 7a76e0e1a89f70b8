/*
 * Publishes the player on the D-Bus session bus under the two MPRIS interfaces: a root adaptor for
 * identity, raise and quit, and a player adaptor whose state properties each read a fresh
 * desktopPlayerState and whose commands queue playback operations on the event loop. MediaControls
 * registers the object and a bus name, falling back to a name with the process id when the plain
 * one is taken, and keeps the last state it announced. Each update compares a new state with that
 * one, sends one PropertiesChanged signal with the changed values and a Seeked signal when the
 * position jumped. Commands and volume writes call update themselves so their changes are
 * announced before the next tick.
 */
#include "desktop/media_controls.h"

#include <unistd.h>
#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include "context/app_title.h"
#include "context/context.h"
#include "engine/playback.h"
#include "skin/slider_engine.h"

namespace brisk {

namespace {

// The interface named both in PropertiesChanged and as the sender of Seeked.
constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";

QString text(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// With no track, only the NoTrack object path that MPRIS reserves; mpris:length only when the
// length is known.
QVariantMap metadata(const DesktopPlayerState& s) {
    QVariantMap map;
    if (!s.track) {
        map.insert(
            "mpris:trackid",
            QVariant::fromValue(QDBusObjectPath("/org/mpris/MediaPlayer2/TrackList/NoTrack")));
        return map;
    }
    const DesktopTrack& t = *s.track;
    map.insert("mpris:trackid", QVariant::fromValue(QDBusObjectPath(text(t.id))));
    if (t.length > 0) {
        map.insert("mpris:length", QVariant::fromValue(static_cast<qlonglong>(t.length)));
    }
    const bool local = !t.url.empty() && t.url.front() == '/';
    // A file's name as its bytes, whatever their encoding.
    const QByteArray bytes(t.url.data(), static_cast<qsizetype>(t.url.size()));
    map.insert(
        "xesam:url",
        local ? QString::fromLatin1("file://" + QUrl::toPercentEncoding(bytes, "/")) : text(t.url));
    map.insert("xesam:title", text(t.title));
    if (!t.artist.empty()) {
        map.insert("xesam:artist", QStringList{text(t.artist)});
    }
    if (!t.album.empty()) {
        map.insert("xesam:album", text(t.album));
    }
    if (!t.genre.empty()) {
        map.insert("xesam:genre", QStringList{text(t.genre)});
    }
    return map;
}

// The names match those changedPlayerProperties gives; any other name yields an invalid QVariant.
QVariant propertyValue(const DesktopPlayerState& s, const std::string& name) {
    if (name == "PlaybackStatus") {
        return text(s.status);
    }
    if (name == "Metadata") {
        return metadata(s);
    }
    if (name == "Volume") {
        return s.volume;
    }
    if (name == "CanPlay") {
        return s.canPlay;
    }
    if (name == "CanPause") {
        return s.canPause;
    }
    if (name == "CanSeek") {
        return s.canSeek;
    }
    if (name == "CanGoNext") {
        return s.canGoNext;
    }
    if (name == "CanGoPrevious") {
        return s.canGoPrevious;
    }
    return {};
}

// Ignore does nothing. Microseconds become seconds for absoluteSeek: 5,000,000 gives 5.0.
void seekTo(AppContext& ctx, const SeekTarget& target) {
    if (target.kind == SeekTarget::Kind::NextItem) {
        nextItem(ctx);
    } else if (target.kind == SeekTarget::Kind::Position) {
        absoluteSeek(ctx, static_cast<double>(target.position) / 1e6);
    }
}

}  // namespace

// org.mpris.MediaPlayer2
class MediaRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ uriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ mimeTypes)

public:
    MediaRootAdaptor(QObject* parent, MediaControls& controls)
        : QDBusAbstractAdaptor(parent), controls_(controls) {}

    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const { return text(kAppTitle); }
    QString desktopEntry() const { return "brisk-player"; }
    QStringList uriSchemes() const {
        QStringList list;
        for (const std::string& s : desktopUriSchemes()) {
            list << text(s);
        }
        return list;
    }
    QStringList mimeTypes() const {
        QStringList list;
        for (const std::string& s : desktopMimeTypes()) {
            list << text(s);
        }
        return list;
    }

public slots:
    void Raise() {
        if (controls_.hooks().raise) {
            controls_.hooks().raise();
        }
    }
    void Quit() {
        if (controls_.hooks().quit) {
            controls_.hooks().quit();
        }
    }

private:
    MediaControls& controls_;
};

// org.mpris.MediaPlayer2.Player
class MediaPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadataMap)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)

public:
    MediaPlayerAdaptor(QObject* parent, MediaControls& controls)
        : QDBusAbstractAdaptor(parent), controls_(controls) {}

    // Each property read recomputes the state, so a reader sees the present player, not last_.
    DesktopPlayerState now() const { return desktopPlayerState(controls_.context()); }
    QString playbackStatus() const { return text(now().status); }
    // The one rate serves as rate, minimum and maximum; writes of it are dropped.
    double rate() const { return 1.0; }
    void setRate(double) {}
    QVariantMap metadataMap() const { return metadata(now()); }
    double volume() const { return now().volume; }
    // NaN and negatives become 0, values above 1 become 1, and 0.5 becomes 500. An unchanged value
    // returns before the skin sliders or the engine are touched; a changed one is announced at
    // once by update.
    void setVolume(double v) {
        AppContext& ctx = controls_.context();
        if (!(v >= 0)) {  // also a NaN
            v = 0;
        }
        const int value = static_cast<int>(std::lround(std::min(v, 1.0) * 1000));
        if (value == ctx.volume) {
            return;
        }
        ctx.volume = value;
        setSliderValue(ctx.skin, 1, value);
        setSliderValue(ctx.skin, 17, value);
        volumeChanged(ctx);
        controls_.update();
    }
    qlonglong position() const { return now().position; }
    bool canGoNext() const { return now().canGoNext; }
    bool canGoPrevious() const { return now().canGoPrevious; }
    bool canPlay() const { return now().canPlay; }
    bool canPause() const { return now().canPause; }
    bool canSeek() const { return now().canSeek; }
    bool canControl() const { return true; }

public slots:
    void Next() {
        act([](AppContext& ctx) { nextItem(ctx); });
    }
    void Previous() {
        act([](AppContext& ctx) { previousItem(ctx); });
    }
    // Only while playing, so a paused player is not toggled back to playing.
    void Pause() {
        if (now().status == "Playing") {
            act([](AppContext& ctx) { pauseToggle(ctx); });
        }
    }
    // Paused resumes, Stopped with something to play starts; Playing does nothing.
    void Play() {
        const DesktopPlayerState s = now();
        if (s.status == "Paused") {
            act([](AppContext& ctx) { pauseToggle(ctx); });
        } else if (s.status == "Stopped" && s.canPlay) {
            act([](AppContext& ctx) { play(ctx); });
        }
    }
    void PlayPause() {
        if (now().status == "Playing") {
            Pause();
        } else {
            Play();
        }
    }
    void Stop() {
        act([](AppContext& ctx) { stopPlayback(ctx); });
    }
    // The target is worked out from the state at call time and copied into the queued operation.
    void Seek(qlonglong offset) {
        const SeekTarget target = relativeSeekTarget(now(), offset);
        act([target](AppContext& ctx) { seekTo(ctx, target); });
    }
    void SetPosition(const QDBusObjectPath& track, qlonglong position) {
        const SeekTarget target = absoluteSeekTarget(now(), track.path().toStdString(), position);
        act([target](AppContext& ctx) { seekTo(ctx, target); });
    }
    // A refused address gets a D-Bus error reply; an accepted one reaches the open hook at once,
    // not through act.
    void OpenUri(const QString& uri) {
        const std::optional<std::string> target = desktopOpenTarget(uri.toStdString());
        if (!target) {
            controls_.refuseCall("Not a file or address the player opens");
            return;
        }
        if (controls_.hooks().open) {
            controls_.hooks().open(*target);
        }
        controls_.update();
    }

signals:
    // The signal itself is sent by MediaControls::update as a message.
    void Seeked(qlonglong position);

private:
    // Runs after the reply has gone, from the event loop, as a click would: an operation may
    // wait on the engine or show a window.
    template <typename Operation>
    void act(Operation operation) {
        // The queued call runs on parent(), the MediaControls object; if that object is gone by
        // then, Qt drops the call rather than run it with a dangling pointer.
        MediaControls* controls = &controls_;
        QMetaObject::invokeMethod(
            parent(),
            [controls, operation] {
                operation(controls->context());
                controls->update();
            },
            Qt::QueuedConnection);
    }

    MediaControls& controls_;
};

// Without a connected bus no adaptors are made and registered_ stays false, so update and the
// destructor do nothing. The adaptors are children of this object and go with it.
MediaControls::MediaControls(AppContext& ctx, DesktopHooks hooks, QDBusConnection bus)
    : ctx_(ctx), hooks_(std::move(hooks)), bus_(std::move(bus)) {
    if (!bus_.isConnected()) {
        return;
    }
    new MediaRootAdaptor(this, *this);
    new MediaPlayerAdaptor(this, *this);
    if (!bus_.registerObject(kMediaControlsPath, this)) {
        return;
    }
    busName_ = kMediaControlsBusName;
    if (!bus_.registerService(busName_)) {
        // Another player of ours on this bus: a name of this instance's own.
        busName_ = QString("%1.instance%2").arg(kMediaControlsBusName).arg(getpid());
        if (!bus_.registerService(busName_)) {
            bus_.unregisterObject(kMediaControlsPath);
            busName_.clear();
            return;
        }
    }
    registered_ = true;
    // Seeded here so the first update announces only changes made after registration.
    last_ = desktopPlayerState(ctx_);
    sinceLast_.start();
}

MediaControls::~MediaControls() {
    if (registered_) {
        bus_.unregisterService(busName_);
        bus_.unregisterObject(kMediaControlsPath);
    }
}

void MediaControls::update() {
    if (!registered_) {
        return;
    }
    const DesktopPlayerState now = desktopPlayerState(ctx_);
    // restart gives milliseconds since the last update: 250 becomes 250,000 µs.
    const int64_t elapsed = sinceLast_.restart() * 1000;
    // Compared against last_ before it is replaced below.
    const bool jumped = positionJumped(last_, now, elapsed);
    const std::vector<std::string> changed = changedPlayerProperties(last_, now);
    last_ = now;
    if (!changed.empty()) {
        QVariantMap values;
        for (const std::string& name : changed) {
            values.insert(text(name), propertyValue(now, name));
        }
        QDBusMessage signal = QDBusMessage::createSignal(
            kMediaControlsPath, "org.freedesktop.DBus.Properties", "PropertiesChanged");
        // The interface, the changed values, and an empty list of invalidated properties.
        signal << QString(kPlayerInterface) << values << QStringList();
        bus_.send(signal);
    }
    if (jumped) {
        QDBusMessage seeked =
            QDBusMessage::createSignal(kMediaControlsPath, kPlayerInterface, "Seeked");
        // The new position in microseconds.
        seeked << static_cast<qlonglong>(now.position);
        bus_.send(seeked);
    }
}

}  // namespace brisk

#include "media_controls.moc"
