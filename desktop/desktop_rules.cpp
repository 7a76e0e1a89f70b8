/*
 * Turns the player's state into the snapshot the desktop media controls show, and holds the rules
 * around it: which properties changed between two snapshots, whether the position jumped, which
 * open requests and seeks are accepted, and when the screen stays awake. desktopPlayerState reads
 * the playback flags, the playlist or library item made current, and the tags of the engine
 * playing, falling back to the scanned record; the comparison functions then work on two such
 * snapshots taken some time apart. Lengths and positions are microseconds throughout, with lengths
 * parsed from the engine's text by lengthMicroseconds.
 */
#include "desktop/desktop_rules.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

#include "context/context.h"
#include "engine/playback_rules.h"
#include "platform/ini.h"
#include "prefs/associations.h"

namespace brisk {

namespace {

// Microseconds in a second.
constexpr int64_t kMicro = 1000000;

// The first clip whose name matches ignoring case and whose value is not empty; a matching clip
// with an empty value does not end the search. Empty when none matches.
std::string clipValue(const std::array<ClipInfo, 10>& clips, std::string_view name) {
    for (const ClipInfo& clip : clips) {
        if (equalsIgnoreCase(clip.name, name) && !clip.value.empty()) {
            return clip.value;
        }
    }
    return {};
}

// The scanned record of the item made current last, in the list it came from: the item playing,
// whichever view shows. Its tags may come from a pass the engine playing it does not make.
const StreamInfob* playingEntry(const AppContext& ctx, std::string& path) {
    // A library item's path is relative to bin/library/ in the data folder, so it is joined to
    // that for the reported address.
    if (ctx.library.playingFromLibrary) {
        if (!ctx.library.valid(ctx.library.current)) {
            return nullptr;
        }
        const StreamInfob& info =
            ctx.library.items[static_cast<std::size_t>(ctx.library.current)].info;
        path = ctx.path("bin/library/" + info.path);
        return &info;
    }
    // An index of -1 or past the end gives nullptr and leaves path unchanged.
    const int i = ctx.playlist.current;
    if (i < 0 || i >= static_cast<int>(ctx.playlist.entries.size())) {
        return nullptr;
    }
    path = ctx.playlist.entries[static_cast<std::size_t>(i)].path;
    return &ctx.playlist.entries[static_cast<std::size_t>(i)];
}

// What the engine playing says (a stream's title changes as it plays), else the scan's.
std::string tag(const AppContext& ctx, const StreamInfob* entry, std::string_view name) {
    // The playing engine's clips first, then the scanned record's.
    std::string value = clipValue(ctx.playMedia.clipInfo, name);
    if (value.empty() && entry) {
        value = clipValue(entry->clipInfo, name);
    }
    return value;
}

// FNV-1a: the same path always gives the same track.
std::string trackId(const std::string& path) {
    // 64-bit FNV-1a with its standard offset basis and prime, printed as 16 zero-padded hex digits
    // behind "t" so the id is a valid object path element.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : path) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    // The prefix is 21 characters, plus 16 digits and the terminator: 38 bytes, within 40.
    char text[40];
    std::snprintf(text, sizeof text, "/brisk_player/track/t%016llx",
                  static_cast<unsigned long long>(hash));
    return text;
}

// Bytes below 0x20 and DEL; bytes from 0x80 up, as in UTF-8 text, pass because of the unsigned
// cast.
bool hasControlBytes(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace

DesktopPlayerState desktopPlayerState(const AppContext& ctx) {
    DesktopPlayerState s;
    const PlaybackState& st = ctx.playback;
    // Both flags are needed, so an engine that is starting but has not begun its media reports
    // Stopped.
    const bool playing = st.playing && st.mediaBegan;
    s.status = !playing ? "Stopped" : st.paused ? "Paused" : "Playing";
    // Clamped first: 1000 gives 1.0, 250 gives 0.25.
    s.volume = std::clamp(ctx.volume, 0, 1000) / 1000.0;
    // Play and next/previous need only a non-empty playlist or library; pause needs playing,
    // paused included.
    const bool anything = !ctx.playlist.entries.empty() || !ctx.library.items.empty();
    s.canPlay = anything;
    s.canPause = playing;
    s.canGoNext = anything;
    s.canGoPrevious = anything;
    if (playing) {
        DesktopTrack t;
        // With no current entry, the url stays empty and the id is the hash of the empty path.
        const StreamInfob* entry = playingEntry(ctx, t.url);
        t.id = trackId(t.url);
        t.title = tag(ctx, entry, "Title");
        if (t.title.empty()) {
            t.title = fileNameOf(t.url);
        }
        t.artist = tag(ctx, entry, "Artist");
        t.album = tag(ctx, entry, "Album");
        t.genre = tag(ctx, entry, "Genre");
        // The engine's length first, else the scan's; canSeek then needs a known length.
        t.length = lengthMicroseconds(ctx.playMedia.lengthText);
        if (t.length == 0 && entry) {
            t.length = lengthMicroseconds(entry->lengthText);
        }
        // A negative position counts as 0; 12 gives 12,000,000.
        s.position = std::max<int64_t>(st.lastPosition, 0) * kMicro;
        s.canSeek = t.length > 0;
        s.track = std::move(t);
    }
    return s;
}

std::vector<std::string> changedPlayerProperties(const DesktopPlayerState& before,
                                                 const DesktopPlayerState& after) {
    std::vector<std::string> names;
    // Appends each differing name, so the order is the order of the calls below.
    const auto note = [&](bool differs, const char* name) {
        if (differs) {
            names.emplace_back(name);
        }
    };
    note(before.status != after.status, "PlaybackStatus");
    note(before.track != after.track, "Metadata");
    note(before.volume != after.volume, "Volume");
    note(before.canPlay != after.canPlay, "CanPlay");
    note(before.canPause != after.canPause, "CanPause");
    note(before.canSeek != after.canSeek, "CanSeek");
    note(before.canGoNext != after.canGoNext, "CanGoNext");
    note(before.canGoPrevious != after.canGoPrevious, "CanGoPrevious");
    return names;
}

bool positionJumped(const DesktopPlayerState& before, const DesktopPlayerState& after,
                    int64_t elapsedUs) {
    // No jump across a change of track, or when either side has no track.
    if (!before.track || !after.track || before.track->id != after.track->id) {
        return false;
    }
    // Playing at 10 s with 250 ms elapsed expects 10.25 s, so 13 s is a jump and 11 s is not; any
    // move backward is a jump, and a paused player expects no movement.
    const int64_t expected = before.position + (before.status == "Playing" ? elapsedUs : 0);
    // Positions come in whole seconds, so playing on moves them by up to a second more.
    return after.position < before.position || after.position > expected + 2 * kMicro;
}

const std::vector<std::string>& desktopUriSchemes() {
    // Built once, on the first call.
    static const std::vector<std::string> schemes{"file", "http", "https", "mms",
                                                  "mmsh", "rtsp", "rtmp",  "ftp"};
    return schemes;
}

const std::vector<std::string>& desktopMimeTypes() {
    static const std::vector<std::string> types = playerMimeTypes();
    return types;
}

std::optional<std::string> desktopOpenTarget(std::string_view uri) {
    // Checked before any parsing, so no control byte, newline included, passes in any form.
    if (uri.empty() || uri.size() > 4096 || hasControlBytes(uri)) {
        return std::nullopt;
    }
    // An absolute path is passed as it is, without percent decoding.
    if (uri.front() == '/') {
        return std::string(uri);
    }
    // StrictMode makes isValid fail for text QUrl would otherwise accept by repairing it.
    const QUrl url(QString::fromUtf8(uri.data(), static_cast<qsizetype>(uri.size())),
                   QUrl::StrictMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    const std::string scheme = url.scheme().toLower().toStdString();
    if (scheme == "file") {
        // A file URL is accepted only with no host or with localhost.
        if (!url.host().isEmpty() && url.host() != "localhost") {
            return std::nullopt;
        }
        const QByteArray path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
        if (path.isEmpty() || path.front() != '/' || hasControlBytes(path.toStdString())) {
            return std::nullopt;
        }
        return path.toStdString();
    }
    const auto& schemes = desktopUriSchemes();
    // A listed network scheme also needs a host, so http:song is refused; the accepted address is
    // returned unchanged.
    if (std::find(schemes.begin(), schemes.end(), scheme) != schemes.end() &&
        !url.host().isEmpty()) {
        return std::string(uri);
    }
    return std::nullopt;
}

// Each ':' adds the field and multiplies the total by 60. "1:02:03": 1, then (0+1)*60 = 60, then
// (60+2)*60 = 3720, plus 3 is 3723 s. "7.5": 7, then 5 scaled to 0.5, so 7.5 s. Any other
// character, a second '.', a ':' after a '.', a ':' or '.' with no digits before it, a trailing
// ':' and empty text all give 0.
int64_t lengthMicroseconds(std::string_view text) {
    double seconds = 0;
    double field = 0;
    double scale = 0;  // of the digits after a point
    bool digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (scale > 0) {
                scale /= 10;
                field += (c - '0') * scale;
            } else {
                field = field * 10 + (c - '0');
            }
            digits = true;
        } else if (c == ':' && digits && scale == 0) {
            seconds = (seconds + field) * 60;
            field = 0;
            digits = false;
        } else if (c == '.' && digits && scale == 0) {
            scale = 1;
        } else {
            return 0;
        }
    }
    if (!digits) {
        return 0;
    }
    return std::llround((seconds + field) * kMicro);
}

SeekTarget relativeSeekTarget(const DesktopPlayerState& state, int64_t offset) {
    if (!state.track || !state.canSeek) {
        return {};
    }
    // Landing at or past the end goes to the next item: length 200 s, position 190 s, offset +10
    // s. An offset of -300 s from there lands at 0.
    if (offset >= state.track->length - state.position) {
        return {SeekTarget::Kind::NextItem, 0};
    }
    return {SeekTarget::Kind::Position, offset < -state.position ? 0 : state.position + offset};
}

SeekTarget absoluteSeekTarget(const DesktopPlayerState& state, std::string_view trackId,
                              int64_t position) {
    // A position equal to the length is accepted; one past it, a negative one or another track's
    // id is ignored.
    if (!state.track || !state.canSeek || trackId != state.track->id || position < 0 ||
        position > state.track->length) {
        return {};
    }
    return {SeekTarget::Kind::Position, position};
}

bool keepsScreenAwake(const AppContext& ctx) {
    const PlaybackState& st = ctx.playback;
    // Only while a video really plays: not paused, not before the media began, and not while a
    // still picture stands in for the video.
    return st.playing && st.mediaBegan && !st.paused && st.hasVideo && !st.stillPicture;
}

}  // namespace brisk
