#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <memory>

#include "context/app_title.h"
#include "engine/command_line.h"
#include "engine/engine_instance.h"
#include "engine/media_record.h"
#include "engine/playback_view.h"
#include "engine/scan_parser.h"
#include "engine/scan_queue.h"
#include "engine/scanner_view.h"
#include "library/library_copy.h"
#include "library/library_model.h"
#include "library/library_paint.h"
#include "library/library_view.h"
#include "library/per_file_memory.h"
#include "library/per_file_memory_view.h"
#include "library/rate_view.h"
#include "library/rating_records.h"
#include "platform/main_thread.h"
#include "platform/record_file.h"
#include "playlist/playlist_view.h"
#include "prefs/language_view.h"
#include "prefs/skin_list_view.h"
#include "skin/skin_state.h"
#include "types/records.h"
#include "video/snapshot_view.h"
#include "video/snapshots.h"
#include "video/video_view.h"
#include "windows/guide.h"
#include "windows/media_info.h"

namespace brisk {

inline constexpr int kIdleWidth = 480;
inline constexpr int kIdleHeight = 160;

// The background scanner: its queue, its engine and what the current scan has learned.
struct ScannerState {
    ScanQueue queue;
    bool allowed = false;  // from the first show of the main window
    bool busy = false;
    std::string scanning;  // path of the file being scanned
    MediaRecord media;
    std::string tagsDemuxer;  // of a tags-only scan that may follow the current one
    bool tagsPass = false;    // the running scan only reads tags, into tagsMedia
    MediaRecord tagsMedia;
    ScanParserState parser;
    std::unique_ptr<ScannerView> view;  // outlives the engine, whose events reach it
    std::unique_ptr<EngineInstance> engine;
    int boundMs = 10000;  // a scan that shows no result within this time is ended
};

// Program-wide state, owned by the program entry and handed to the code that uses it.
struct AppContext {
    // First, so it outlives every member that hands work over through it.
    MainThreadGate gate;

    // What the controllers see of the windows, installed by the windows when they are made.
    std::unique_ptr<PlaybackView> playbackView;
    std::unique_ptr<PlaylistView> playlistView;
    std::unique_ptr<VideoView> videoView;
    std::unique_ptr<LanguageView> languageView;
    std::unique_ptr<RateView> rateView;
    std::unique_ptr<PerFileMemoryView> perFileMemoryView;
    std::unique_ptr<LibraryView> libraryView;
    std::unique_ptr<SnapshotView> snapshotView;
    std::unique_ptr<MediaInfoView> mediaInfoView;
    std::unique_ptr<SkinListView> skinListView;
    std::unique_ptr<GuideView> guideView;

    // The engines end first, while their last hand-overs can still run; a thread of theirs
    // that is left keeps its own handle of the gate, which then turns it away.
    ~AppContext() {
        scanner.engine.reset();
        playbackEngine.reset();
        gate.close();
    }

    BTSystem system;
    BtSettings settings;
    int volume = 1000;  // 0..1000

    int viewMode = ViewNone;
    PlaylistTable playlist;
    ScannerState scanner;
    LibraryTable library;
    LibraryLook libraryLook;
    std::unique_ptr<LibraryCopier> libraryCopier;  // made by the first add to the library
    int libraryCopiesPending = 0;

    // Playback: flags, the engine's media record, the current media info, the engine itself.
    PlaybackState playback;
    MediaRecord playMedia;
    StreamInfob nowPlaying;
    FileMemoryState fileMemory;  // bookmarks of the file playing
    FileArgument playFile;
    EngineCommandLine playCommandLine;  // of the last start
    std::unique_ptr<EngineInstance> playbackEngine;
    std::array<int, 4> colourSliders{0, 0, 0, 0};  // hue, saturation, contrast, brightness 0..1000
    bool fullScreen = false;
    int fullScreenTicks = 0;  // of the full-screen bar's auto-hide
    int ignoredMoves = 0;     // moves over the video not taken as activity
    int osdTicks = 0;
    Bitmap fullScreenBlack;
    Bitmap stillPicture;  // the picture shown instead of a video
    bool snapshotTimerRunning = false;
    SnapshotState snapshot;
    bool equalizerLinked = false;
    int draggedBand = 0;  // of the controls window
    bool draggingBand = false;
    SkinState skin;
    std::unique_ptr<SkinHost> skinHost;  // the windows' side of the skin
    int64_t lastImportTick = 0;
    bool playlistRestored = false;  // pl.txt is read once per run
    std::string lastOsdMessage;
    int idleWidth = kIdleWidth;
    int idleHeight = kIdleHeight;

    std::array<std::string, 101> messages;  // language message table
    RecordFile ratings;
    GuideState guide;

    bool firstShowDone = false;
    Day lastReminderDay{-1};

    // Reports a load or save error to the user; the program goes on.
    std::function<void(const std::string&)> reportError;
    // Tells the user at once, for errors at exit when the message loop is ending.
    std::function<void(const std::string&)> alertNow;

    // The folder the program writes into: its own folder, unless that one is read-only for
    // the user or installed for the whole system.
    const std::string& dataRoot() const {
        return system.dataFolder.empty() ? system.programFolder : system.dataFolder;
    }
    bool dataIsPerUser() const {
        return !system.dataFolder.empty() && system.dataFolder != system.programFolder;
    }
    // A file the program writes (settings, library, snapshots, added skins and languages).
    std::string path(const std::string& relative) const { return dataRoot() + relative; }
    // A file that comes with the program (the engine, the icon, the guide, shipped skins).
    std::string shippedPath(const std::string& relative) const {
        return system.programFolder + relative;
    }
    void report(const std::string& message) const {
        if (reportError) {
            reportError(message);
        }
    }
};

}  // namespace brisk
