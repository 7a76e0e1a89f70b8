/*
 * Drives the player's MPRIS media controls over a private D-Bus. A "client" connection makes real
 * method calls and listens for PropertiesChanged and Seeked, while the DesktopBus under test sits
 * on its own "player" connection to the same bus. SetUp starts the private bus, and each test
 * creates the DesktopBus through startDesktop only after startPlayer. TearDown releases things in
 * reverse order: the desktop side, then the engine fixture, then the bus. Blocking calls keep this
 * thread's GUI event loop running so the player, which lives in the same thread, can answer. Other
 * tests watch screen-saver inhibit cookies on a third connection and check a connection to no bus.
 */
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QUrl>
#include <set>

#include "app/desktop_hooks.h"
#include "context/app_title.h"
#include "desktop/desktop_bus.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/private_bus.h"
#include "tests/support/process.h"

namespace brisk {
namespace {

using test::EngineTest;
using test::mediaFixtures;
using test::PrivateBus;
using test::waitFor;

// What the desktop's side hears from the player.
class Listener : public QObject {
    Q_OBJECT
public:
    // Each PropertiesChanged payload for the Player interface, in arrival order. Nothing is
    // removed, so a value once heard stays heard for the rest of the test.
    QList<QVariantMap> changes;
    // Positions carried by Seeked signals, compared below against SetPosition values in
    // microseconds.
    QList<qlonglong> seeks;

    // Searches every recorded change set for this property holding exactly this value, compared as
    // QVariant, so Volume must come back as the same double 0.3.
    bool heard(const QString& property, const QVariant& value) const {
        for (const QVariantMap& m : changes) {
            if (m.contains(property) && m.value(property) == value) {
                return true;
            }
        }
        return false;
    }

public slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList&) {
        // The first argument names the interface whose properties changed; changes on other
        // interfaces are dropped.
        if (interface == "org.mpris.MediaPlayer2.Player") {
            changes << changed;
        }
    }
    void seeked(qlonglong position) { seeks << position; }
};

// A stand-in for the desktop's screen saver: no screen saver runs beside Xvfb.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    // Cookies handed out and not yet released; empty means nothing is keeping the screen awake.
    std::set<uint> held;
    // Cookies start at 7 and count up, so every Inhibit gets a fresh, non-zero cookie.
    uint next = 7;

public slots:
    // Exported as a bus method by ExportAllSlots; the application name and reason arguments are
    // ignored.
    uint Inhibit(const QString&, const QString&) {
        held.insert(next);
        return next++;
    }
    // An unknown or already released cookie leaves the set unchanged.
    void UnInhibit(uint cookie) { held.erase(cookie); }
};

class MediaControlsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // When the base fixture skips the test, no bus is started and the client stays
        // unconnected.
        if (IsSkipped()) {
            return;
        }
        // The bus runs under the fixture's temporary directory, so it is separate from any session
        // bus.
        bus = std::make_unique<PrivateBus>(dir.path());
        ASSERT_TRUE(bus->ready());
        // Named connections share one bus: "client" acts as the desktop, and "player" and "saver"
        // are opened later.
        client = bus->connection("client");
        ASSERT_TRUE(client.isConnected());
    }
    // The DesktopBus is built on *ctx and a bus connection, so it goes first; the bus goes last,
    // once nothing uses its connections.
    void TearDown() override {
        desktop.reset();
        EngineTest::TearDown();
        bus.reset();
    }

    // Needs ctx and windows, so call it after startPlayer; it fails the test unless the well-known
    // name was actually taken.
    void startDesktop() {
        desktop = std::make_unique<DesktopBus>(*ctx, desktopHooks(*ctx, windows),
                                               bus->connection("player"));
        ASSERT_TRUE(desktop->mediaControls().registered());
        ASSERT_EQ(desktop->mediaControls().busName(), kMediaControlsBusName);
    }

    // Every call goes to the player's well-known name and object path, with a 20 second timeout.
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(kMediaControlsBusName, kMediaControlsPath,
                                                        interface, method);
        m.setArguments(args);
        // The player answers from this thread's event loop, which runs while the call waits.
        return client.call(m, QDBus::BlockWithGui, 20000);
    }
    QDBusMessage playerCall(const QString& method, const QVariantList& args = {}) {
        return call("org.mpris.MediaPlayer2.Player", method, args);
    }
    // Uses org.freedesktop.DBus.Properties.Get. The single reply argument is a variant wrapping
    // the value, which is unwrapped here. An error reply fails the test and yields an invalid
    // QVariant.
    QVariant property(const QString& interface, const QString& name) {
        QDBusMessage reply = call("org.freedesktop.DBus.Properties", "Get", {interface, name});
        if (reply.type() != QDBusMessage::ReplyMessage) {
            ADD_FAILURE() << reply.errorMessage().toStdString();
            return {};
        }
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QVariant playerProperty(const QString& name) {
        return property("org.mpris.MediaPlayer2.Player", name);
    }
    // Metadata comes back as a map inside a QDBusArgument, so it is streamed out rather than
    // converted directly.
    QVariantMap metadata() {
        QVariantMap map;
        playerProperty("Metadata").value<QDBusArgument>() >> map;
        return map;
    }
    // Each poll is a full Get round trip on the bus, repeated for up to 30 seconds.
    bool waitStatus(const QString& status) {
        return waitFor([&] { return playerProperty("PlaybackStatus").toString() == status; },
                       30000);
    }
    // The engine's sent-command log only grows; a count taken before an action marks where
    // commandsSince begins.
    std::size_t commandsSent() const { return ctx->playbackEngine->sentCommands().size(); }
    std::vector<std::string> commandsSince(std::size_t from) const {
        const auto& all = ctx->playbackEngine->sentCommands();
        // The start index is clamped to the log's size, so a mark past the end gives an empty
        // list.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }

    std::unique_ptr<PrivateBus> bus;
    // Starts as an unconnected connection with an empty name until SetUp assigns the client.
    QDBusConnection client{QString()};
    std::unique_ptr<DesktopBus> desktop;
};

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The desktop's media controls open a tagged file, read what plays, pause, seek, change the
// volume and stop it, each through a real call on the bus, and hear every change.
TEST_F(MediaControlsTest, DesktopControlsDriveThePlayerOverTheBus) {
    startPlayer(Engine::Real);
    startDesktop();
    Listener listener;
    // Both subscriptions must be in place before any call below, or the earliest changes would go
    // unheard.
    ASSERT_TRUE(client.connect(kMediaControlsBusName, kMediaControlsPath,
                               "org.freedesktop.DBus.Properties", "PropertiesChanged", &listener,
                               SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
    ASSERT_TRUE(client.connect(kMediaControlsBusName, kMediaControlsPath,
                               "org.mpris.MediaPlayer2.Player", "Seeked", &listener,
                               SLOT(seeked(qlonglong))));

    EXPECT_EQ(property("org.mpris.MediaPlayer2", "Identity").toString(), kAppTitle);
    EXPECT_TRUE(
        property("org.mpris.MediaPlayer2", "SupportedUriSchemes").toStringList().contains("file"));
    const QStringList types =
        property("org.mpris.MediaPlayer2", "SupportedMimeTypes").toStringList();
    EXPECT_TRUE(types.contains("audio/mpeg") && types.contains("video/x-matroska")) << types.size();
    EXPECT_EQ(playerProperty("PlaybackStatus").toString(), "Stopped");
    // The playlist is still empty, so there is nothing to play.
    EXPECT_FALSE(playerProperty("CanPlay").toBool());

    // Hostile requests are refused with an error and reach neither the playlist nor the engine.
    for (const char* bad : {"-vo null", "file:///tmp/a%0Aquit.mp3", "javascript:x()", ""}) {
        // The four strings are a bare engine option, a file URI with an encoded line break, a
        // script URI and an empty string. After all four, the playlist must still be empty.
        const QDBusMessage reply = playerCall("OpenUri", {QString(bad)});
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << bad;
        EXPECT_EQ(reply.errorName(), "org.freedesktop.DBus.Error.InvalidArgs") << bad;
    }
    EXPECT_TRUE(ctx->playlist.entries.empty());

    const std::string audio = mediaFixtures().audio;
    // Built the way Qt encodes a local path; xesam:url must come back equal to this string.
    const QString url = QUrl::fromLocalFile(QString::fromStdString(audio)).toString();
    ASSERT_EQ(playerCall("OpenUri", {url}).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(waitStatus("Playing"));
    ASSERT_TRUE(waitFor([&] { return listener.heard("PlaybackStatus", "Playing"); }));
    // The tags come with the file's scan, once it plays.
    ASSERT_TRUE(waitFor([&] { return metadata().value("xesam:title") == "Tone"; }, 30000))
        << metadata().value("xesam:title").toString().toStdString();
    const QVariantMap meta = metadata();
    EXPECT_EQ(meta.value("xesam:title").toString(), "Tone");
    EXPECT_EQ(meta.value("xesam:artist").toStringList(), QStringList{"Maker"});
    EXPECT_EQ(meta.value("xesam:url").toString(), url);
    // mpris:length is in microseconds, so 10000000 is ten seconds, with half a second of slack.
    EXPECT_NEAR(meta.value("mpris:length").toLongLong(), 10000000, 500000);
    const QString track = meta.value("mpris:trackid").value<QDBusObjectPath>().path();
    // The track id is kept so SetPosition below can name the current track.
    EXPECT_TRUE(track.startsWith("/brisk_player/track/")) << track.toStdString();
    EXPECT_TRUE(playerProperty("CanSeek").toBool());

    // Pause and play on: the engine is told, the status follows.
    std::size_t mark = commandsSent();
    ASSERT_EQ(playerCall("PlayPause").type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(waitStatus("Paused"));
    EXPECT_TRUE(contains(commandsSince(mark), "pause"));
    EXPECT_TRUE(listener.heard("PlaybackStatus", "Paused"));
    // Asks the engine itself, so the pause is checked beyond the status the player reports.
    ctx->playbackEngine->send("pausing_keep_force get_property pause");
    ASSERT_TRUE(waitForLine("ANS_pause=yes"));
    ASSERT_EQ(playerCall("Play").type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(waitStatus("Playing"));

    // The volume as a property: the slider moves and the engine gets it.
    mark = commandsSent();
    const QDBusMessage set =
        call("org.freedesktop.DBus.Properties", "Set",
             {"org.mpris.MediaPlayer2.Player", "Volume", QVariant::fromValue(QDBusVariant(0.3))});
    ASSERT_EQ(set.type(), QDBusMessage::ReplyMessage) << set.errorMessage().toStdString();
    // 0.3 on the bus becomes 300 in the player and the slider, and 30 percent in the engine
    // command.
    EXPECT_EQ(ctx->volume, 300);
    EXPECT_EQ(ctx->skin.sliders[1].value, 300);
    EXPECT_TRUE(contains(commandsSince(mark), "volume 30 1"));
    EXPECT_TRUE(waitFor([&] { return listener.heard("Volume", 0.3); }));

    // A jump to a position of this track is made and told; one for a stale track is not.
    ASSERT_TRUE(waitFor([&] { return ctx->playback.lastPosition >= 1; }, 30000));
    // Marked after playback has moved, so only commands from the three SetPosition calls and
    // polling count.
    mark = commandsSent();
    playerCall("SetPosition", {QVariant::fromValue(QDBusObjectPath("/brisk_player/track/t0")),
                               qlonglong(6000000)});
    // A negative position, aimed at the current track.
    playerCall("SetPosition", {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(-5)});
    ASSERT_EQ(
        playerCall("SetPosition", {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(6000000)})
            .type(),
        QDBusMessage::ReplyMessage);
    ASSERT_TRUE(waitFor([&] { return !listener.seeks.isEmpty(); }, 30000));
    // Leaves one second of slack below the requested 6000000.
    EXPECT_GE(listener.seeks.front(), 5000000);
    // The position poll may ask in between; the stale and negative calls sent no seek.
    std::vector<std::string> seeks = commandsSince(mark);
    // Removes every position poll, whenever it happened to fall.
    std::erase(seeks, "get_percent_pos");
    // Exactly one seek, and it is for the current track's 6000000 microseconds, that is 6.000
    // seconds.
    EXPECT_EQ(seeks, (std::vector<std::string>{"seek 6.000 2"}));

    ASSERT_EQ(playerCall("Stop").type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(waitStatus("Stopped"));
    // With nothing playing, the track id falls back to the MPRIS NoTrack path.
    EXPECT_EQ(metadata().value("mpris:trackid").value<QDBusObjectPath>().path(),
              "/org/mpris/MediaPlayer2/TrackList/NoTrack");

    // Quit closes the main window as its close button does.
    QSignalSpy closed(windows.form1, &TForm1::closed);
    ASSERT_EQ(call("org.mpris.MediaPlayer2", "Quit").type(), QDBusMessage::ReplyMessage);
    // The window must close exactly once.
    EXPECT_TRUE(waitFor([&] { return closed.count() == 1; }));
}

// The screen is kept awake only while a video plays, and let go on pause, stop and exit.
TEST_F(MediaControlsTest, ScreenStaysAwakeOnlyWhileAVideoPlays) {
    // Registered on its own connection before the player starts, so the service already exists
    // when the player looks for it.
    FakeScreenSaver saver;
    QDBusConnection saverBus = bus->connection("saver");
    // ExportAllSlots makes Inhibit and UnInhibit callable under the interface named in
    // Q_CLASSINFO.
    ASSERT_TRUE(saverBus.registerObject("/org/freedesktop/ScreenSaver", &saver,
                                        QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(saverBus.registerService("org.freedesktop.ScreenSaver"));
    startPlayer(Engine::Real);
    startDesktop();

    setPlaylist({mediaFixtures().audio, mediaFixtures().longVideo});
    playIndex(*ctx, 0);
    ASSERT_TRUE(waitMediaBegan());
    // Forces a fresh check while a sound-only item plays.
    desktop->update();
    EXPECT_TRUE(waitFor([&] { return !desktop->screenAwake().holding(); }));
    EXPECT_TRUE(saver.held.empty());  // sound only

    allowNextOpen();
    playIndex(*ctx, 1);
    ASSERT_TRUE(waitFor([&] { return ctx->playback.mediaBegan && ctx->playback.hasVideo; }, 30000));
    // Exactly one cookie, not one per check.
    ASSERT_TRUE(waitFor([&] { return saver.held.size() == 1; }));
    pauseToggle(*ctx);
    // Pause gives the cookie back; playing on takes a new one, so the count is one again.
    ASSERT_TRUE(waitFor([&] { return saver.held.empty(); }));
    pauseToggle(*ctx);
    ASSERT_TRUE(waitFor([&] { return saver.held.size() == 1; }));
    stopPlayback(*ctx);
    ASSERT_TRUE(waitFor([&] { return saver.held.empty(); }, 30000));

    allowNextOpen();
    playIndex(*ctx, 1);
    ASSERT_TRUE(waitFor([&] { return desktop->screenAwake().holding(); }, 30000));
    // Destroying the desktop side while a video plays must still release its cookie.
    desktop.reset();  // the player ends while the video plays
    EXPECT_TRUE(waitFor([&] { return saver.held.empty(); }));
}

// Without a session bus the player goes on as before.
TEST_F(MediaControlsTest, NoBusNoControls) {
    // No engine is needed; this test only uses ctx and windows.
    startPlayer(Engine::Missing);
    // The named connection was never opened, so it is unconnected, and the DesktopBus must work
    // without registering.
    DesktopBus none(*ctx, desktopHooks(*ctx, windows), QDBusConnection(QString("no such bus")));
    EXPECT_FALSE(none.mediaControls().registered());
    none.update();
    EXPECT_FALSE(none.screenAwake().holding());
}

}  // namespace
}  // namespace brisk

#include "media_controls_test.moc"
