#include "engine/playback.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "context/context.h"
#include "engine/command_line.h"
#include "engine/output_parser.h"
#include "engine/playback_rules.h"
#include "library/per_file_memory.h"
#include "platform/system.h"
#include "playlist/current_source.h"
#include "skin/button_engine.h"
#include "skin/skin_startup.h"
#include "video/full_screen.h"
#include "video/osd.h"
#include "video/still_picture.h"

namespace brisk {

namespace {

constexpr int kQuitWaitMs = 1000;
// How long the name of an item that could not be played stays readable before the next starts.
constexpr int kUnplayableSkipMs = 1500;
constexpr const char* kColourNames[4] = {"hue", "saturation", "contrast", "brightness"};

// Sleeps, then lets the engines' waiting hand-overs (the old instance's end) run. No window
// event, timer or request runs meanwhile, so nothing can start inside the switch.
void waitAndLetEnginesReport(AppContext& ctx, int ms) {
    sleepMs(ms);
    ctx.gate.runWaiting();
}

void send(AppContext& ctx, const std::string& command) {
    if (ctx.playbackEngine) {
        ctx.playbackEngine->send(command);
    }
}

// Before an action that needs a running engine: resume it.
void resumeIfPaused(AppContext& ctx) {
    if (ctx.playback.paused && ctx.playback.playing) {
        pauseToggle(ctx);
    }
}

CommandLineSettings commandLineSettings(const AppContext& ctx) {
    CommandLineSettings s = ctx.playbackView->engineSettings();
    s.programFolder = ctx.system.programFolder;
    s.windowId = ctx.playbackView->videoSurfaceId();
    s.equalizer = ctx.settings.equalizer;
    return s;
}

// Previous and next: nothing with fewer than two entries; else stop, then play the neighbour.
void stepToItem(AppContext& ctx, int (*neighbour)(int, int), OpenOrigin origin) {
    int last = currentSourceLastIndex(ctx);
    if (last <= 0) {
        return;
    }
    ctx.settings.stopOnPurpose = true;
    stopEngine(ctx);
    waitAndLetEnginesReport(ctx, 50);
    playIndex(ctx, neighbour(currentSourceIndex(ctx), last), origin);
}

// A skip past an unplayable item that has not run yet is dropped: the user or the program
// chose what plays next.
void cancelPendingSkip(PlaybackState& st) {
    ++st.skipGeneration;
    st.skipPending = false;
}

void skipUnplayableLater(AppContext& ctx) {
    PlaybackState& st = ctx.playback;
    st.skipPending = true;
    const int generation = ++st.skipGeneration;
    // Tied to the position timer, so it is dropped when the windows go.
    QTimer::singleShot(kUnplayableSkipMs, &ctx.playbackView->positionTimer(), [&ctx, generation] {
        PlaybackState& now = ctx.playback;
        if (now.skipPending && now.skipGeneration == generation) {
            now.skipPending = false;
            nextItem(ctx, OpenOrigin::EndOfItem);
        }
    });
}

void mediaStarted(AppContext& ctx) {
    ctx.playback.failedInARow = 0;
    std::string path = currentSourcePath(ctx, currentSourceIndex(ctx));
    ctx.playbackView->showPlayingTitle(fileNameOf(path));
    applyPerFileMemory(ctx);
    copyToStreamInfo(ctx.playMedia, ctx.nowPlaying);
    layoutPlaying(ctx);
    ctx.playback.opening = false;
    ctx.playback.mediaBegan = true;
    ctx.playbackView->positionTimer().start(1000);
}

void restartNow(AppContext& ctx) {
    PlaybackState& st = ctx.playback;
    st.restarting = true;
    // The item goes on playing: its end still advances to the next one.
    bool began = st.mediaBegan;
    // What the old engine still says on its way out (an answer to a position query, its end)
    // must neither end the restart nor count as the end of the item.
    st.retiring = true;
    // The stop saves the file's memory; the same file goes on, so its memory is saved again
    // when it ends.
    const bool unsaved = !ctx.fileMemory.saved;
    stopEngine(ctx);
    ctx.fileMemory.saved = !unsaved;
    waitAndLetEnginesReport(ctx, 50);
    st.retiring = false;
    startEngine(ctx);
    send(ctx, seekCommand(st.positionValue));
    st.playing = true;
    st.mediaBegan = began && ctx.playbackEngine->running();
}

}  // namespace

void initPlayback(AppContext& ctx) {
    ctx.playbackEngine = std::make_unique<EngineInstance>(ctx.gate);
    // Status lines only move the time label: a tenth of a second of delay is not seen.
    ctx.playbackEngine->setGatherMs(100);
    ctx.playbackEngine->setSinks([&ctx](const std::string& line) { onPlaybackLine(ctx, line); },
                                 [&ctx](int) { onPlaybackExit(ctx); });
    QObject::connect(&ctx.playbackView->positionTimer(), &QTimer::timeout, [&ctx] {
        if (ctx.playback.playing) {
            send(ctx, "get_percent_pos");
        }
    });
}

void shutdownPlayback(AppContext& ctx) {
    if (!ctx.playbackEngine) {
        return;
    }
    savePerFileMemory(ctx);
    ctx.playbackEngine->shutdown(kShutdownQuitMs);
    // After the engines: a thread they left behind then finds the gate closed.
    ctx.gate.close();
}

void startEngine(AppContext& ctx) {
    PlaybackState& st = ctx.playback;
    st.playing = false;
    st.paused = false;
    st.mediaBegan = false;
    ctx.settings.stopOnPurpose = false;
    if (ctx.playbackView->choices().onTopWhilePlaying) {
        ctx.playbackView->keepAboveOthers(true);
    }
    ctx.playCommandLine = buildCommandLine(commandLineSettings(ctx), ctx.playFile);
    // The engine writes its screenshots into its working folder.
    EnvironmentOverrides env{{"MPLAYER_HOME", ctx.shippedPath("bin/res/mpl/")}};
    if (!ctx.playbackEngine->start(ctx.playCommandLine.args, ctx.dataRoot(), env)) {
        // The exit handling has run. No file can play without the engine: nothing is skipped.
        cancelPendingSkip(st);
        st.failedInARow = 0;
        ctx.playbackView->setStatusText("Cannot start the playback engine");
        return;
    }
    send(ctx, st.muted ? std::string("mute") : volumeCommand(ctx.volume));
}

void stopEngine(AppContext& ctx) {
    savePerFileMemory(ctx);
    PlaybackState& st = ctx.playback;
    if (!ctx.playbackEngine || !ctx.playbackEngine->running()) {
        return;
    }
    if (!st.restarting) {
        if (!st.engineSpoke) {
            ctx.playbackEngine->kill();
            return;
        }
        st.engineSpoke = false;
    }
    send(ctx, "quit");
    ctx.playbackEngine->waitForEnd(kQuitWaitMs);
}

void openMedia(AppContext& ctx, const std::string& path, OpenOrigin origin) {
    PlaybackState& st = ctx.playback;
    int64_t now = tickCount();
    if (origin == OpenOrigin::User && !debounceElapsed(now, st.lastOpenTick, kOpenDebounceMs)) {
        return;
    }
    cancelPendingSkip(st);
    if (isStillPictureFile(path)) {
        showStillPicture(ctx, path);
        return;
    }
    ctx.playbackView->setStatusText("Opening ...");
    st.opening = true;
    st.engineOpen = true;
    st.lastOpenTick = now;
    ctx.settings.stopOnPurpose = true;  // the old item ends because this one opens
    stopEngine(ctx);
    stopEngine(ctx);  // engine spoke is clear now: a survivor is killed
    ctx.playbackEngine->awaitEndHandled(100);
    st.restarting = false;  // a new item ends any restart of the old one
    ctx.playFile = buildFileArgument(path);
    startEngine(ctx);
}

void playIndex(AppContext& ctx, int index, OpenOrigin origin) {
    std::string path = currentSourcePath(ctx, index);
    if (path.empty()) {
        return;
    }
    ctx.settings.stopOnPurpose = true;
    stopEngine(ctx);
    setCurrentSourceIndex(ctx, index);
    openMedia(ctx, path, origin);
}

void stopPlayback(AppContext& ctx) {
    ctx.settings.stopOnPurpose = true;
    PlaybackState& st = ctx.playback;
    cancelPendingSkip(st);
    if (st.stillPicture && !(ctx.playbackEngine && ctx.playbackEngine->running())) {
        // A picture shown without the engine ends here, as playback would.
        st.stillPicture = false;
        st.playing = false;
        st.hasVideo = false;
        layoutIdle(ctx);
        return;
    }
    stopEngine(ctx);
}

void play(AppContext& ctx) {
    if (ctx.playlist.entries.empty()) {
        if (isFullScreen(ctx)) {
            leaveFullScreen(ctx);
        }
        ctx.playbackView->askForFilesToOpen();
    }
    int current = currentSourceIndex(ctx);
    std::string path = currentSourcePath(ctx, current);
    if (!ctx.playback.playing && !path.empty()) {
        openMedia(ctx, path);
    }
    if (ctx.playback.paused && !path.empty()) {
        pauseToggle(ctx);
    }
}

void pauseToggle(AppContext& ctx) {
    PlaybackState& st = ctx.playback;
    PlaybackView& view = *ctx.playbackView;
    if (st.paused) {
        st.paused = false;
        resetIgnoredMoves(ctx);
        view.positionTimer().start(1000);
        send(ctx, "pause");
        view.showPlayingState(true);
        showOsdMessage(ctx, "[Playing]");
    } else {
        st.paused = true;
        resetIgnoredMoves(ctx);
        view.positionTimer().stop();
        send(ctx, "pause");
        view.showPlayingState(false);
        showOsdMessage(ctx, "[Paused]");
    }
}

void previousItem(AppContext& ctx) {
    stepToItem(ctx, previousIndex, OpenOrigin::User);
}

void nextItem(AppContext& ctx, OpenOrigin origin) {
    stepToItem(ctx, nextIndex, origin);
}

void seek(AppContext& ctx) {
    resumeIfPaused(ctx);
    if (ctx.playback.playing) {
        showOsdMessage(ctx, seekMessage(ctx.playback.positionValue));
        send(ctx, seekCommand(ctx.playback.positionValue));
    } else {
        ctx.playback.positionValue = 0;
        repaintPositionSliders(ctx);
    }
}

void relativeSeek(AppContext& ctx, int seconds) {
    // Any command resumes the engine unless told to keep its pause. For a seek only
    // "pausing_keep" does: with "pausing_keep_force" this engine neither seeks nor stays paused.
    std::string command = std::string(seconds < 0 ? "seek -" : "seek +") +
                          std::to_string(seconds < 0 ? -seconds : seconds);
    send(ctx, ctx.playback.paused ? "pausing_keep " + command : command);
}

void absoluteSeek(AppContext& ctx, double seconds) {
    if (!ctx.playback.playing || !(seconds >= 0)) {
        return;
    }
    // Digits of our own: the locale's decimal point may be a comma, which the engine misreads.
    const auto millis = static_cast<long long>(std::llround(std::min(seconds, 1e9) * 1000));
    char command[64];
    std::snprintf(command, sizeof command, "seek %lld.%03lld 2", millis / 1000, millis % 1000);
    send(ctx, ctx.playback.paused ? std::string("pausing_keep ") + command : command);
}

void volumeChanged(AppContext& ctx) {
    resumeIfPaused(ctx);
    if (ctx.playback.muted) {
        ctx.playback.muted = false;
        repaintMuteButton(ctx);
    }
    showOsdMessage(ctx, volumeMessage(ctx.volume));
    send(ctx, volumeCommand(ctx.volume));
}

void muteToggle(AppContext& ctx) {
    resumeIfPaused(ctx);
    if (ctx.playback.muted) {
        ctx.playback.muted = false;
        send(ctx, "mute");
        showOsdMessage(ctx, volumeMessage(ctx.volume));
    } else {
        ctx.playback.muted = true;
        send(ctx, "mute");
        showOsdMessage(ctx, "[Mute]");
    }
    repaintMuteButton(ctx);
}

void colourChanged(AppContext& ctx, int which) {
    if (which < 0 || which > 3) {
        return;
    }
    resumeIfPaused(ctx);
    int* last[4] = {&ctx.settings.lastColours.hue, &ctx.settings.lastColours.saturation,
                    &ctx.settings.lastColours.contrast, &ctx.settings.lastColours.brightness};
    int value = ctx.colourSliders[static_cast<std::size_t>(which)] / 10;
    auto [undo, apply] = colourCommands(kColourNames[which], *last[which], value);
    *last[which] = value;
    send(ctx, undo);
    send(ctx, apply);
}

void screenshot(AppContext& ctx) {
    resumeIfPaused(ctx);
    if (!ctx.playback.playing || !ctx.playback.hasVideo || ctx.snapshotTimerRunning) {
        return;
    }
    ++ctx.playback.screenshotCounter;
    send(ctx, "screenshot");
    ctx.snapshotTimerRunning = true;  // the snapshot saver polls for the file and clears it
}

void equalizerApply(AppContext& ctx) {
    if (ctx.playback.playing) {
        restartAtPosition(ctx);
    }
}

void restartAtPosition(AppContext& ctx) {
    PlaybackState& st = ctx.playback;
    int64_t now = tickCount();
    if (!debounceElapsed(now, st.lastRestartTick, kRestartDebounceMs)) {
        return;
    }
    st.lastRestartTick = now;
    restartNow(ctx);
}

void videoPanelReplaced(AppContext& ctx) {
    // Only an engine that shows its picture in the panel needs it.
    if (ctx.playbackEngine && ctx.playbackEngine->running() && ctx.playback.playing &&
        ctx.playback.hasVideo) {
        restartNow(ctx);
    }
}

void onPlaybackLine(AppContext& ctx, const std::string& line) {
    if (ctx.playback.retiring) {
        return;
    }
    LineResult r = parseEngineLine(line, {ctx.playMedia, ctx.nowPlaying, ctx.playback});
    switch (r.effect) {
        case LineEffect::MediaStarted:
            mediaStarted(ctx);
            break;
        case LineEffect::Relayout:
            layoutPlaying(ctx);
            break;
        case LineEffect::ProgressText:
            ctx.playbackView->setPositionText(r.progressText);
            break;
        case LineEffect::PositionAnswer:
            repaintPositionSliders(ctx);
            break;
        case LineEffect::None:
            break;
    }
}

void onPlaybackExit(AppContext& ctx) {
    PlaybackState& st = ctx.playback;
    PlaybackView& view = *ctx.playbackView;
    st.screenshotCounter = 0;
    if (st.retiring) {
        return;  // the restart is in charge
    }
    // A restarted engine that ends before its first answer ends the item like any other.
    st.restarting = false;
    st.paused = false;
    st.playing = false;
    st.opening = false;
    st.engineOpen = false;
    view.positionTimer().stop();
    resetMediaRecord(ctx.playMedia);
    savePerFileMemory(ctx);
    layoutIdle(ctx);
    view.showIdleTitle();
    const PlaybackChoices choices = view.choices();
    if (choices.onTopWhilePlaying) {
        view.keepAboveOthers(false);
    }
    if (!st.mediaBegan && !ctx.settings.stopOnPurpose) {
        ++st.failedInARow;
    }
    EndAction action =
        endOfInstance({st.restarting, st.mediaBegan, ctx.settings.stopOnPurpose, choices.repeat,
                       currentSourceIndex(ctx), currentSourceLastIndex(ctx), st.failedInARow});
    switch (action) {
        case EndAction::RestartInCharge:
        case EndAction::StayIdle:
            break;
        case EndAction::ClearPurposeAndStay:
            ctx.settings.stopOnPurpose = false;
            break;
        case EndAction::PlayNext:
            nextItem(ctx, OpenOrigin::EndOfItem);
            break;
        case EndAction::ReportUnplayable:
        case EndAction::ReportUnplayableAndSkip:
            view.setStatusText(cannotPlayText(currentSourcePath(ctx, currentSourceIndex(ctx))));
            if (action == EndAction::ReportUnplayableAndSkip) {
                skipUnplayableLater(ctx);
            } else {
                st.failedInARow = 0;
            }
            break;
    }
}

void layoutPlaying(AppContext& ctx) {
    PlaybackState& st = ctx.playback;
    PlaybackView& view = *ctx.playbackView;
    const QSize area = view.screenSize();
    WindowSize size = playingWindowSize(view.choices().resizeForVideo, ctx.playMedia.videoWidth,
                                        ctx.playMedia.videoHeight, area.width(), area.height());
    st.playWidth = size.width;
    st.playHeight = size.height;
    view.showPlayingState(true);
    if (isFullScreen(ctx)) {
        refreshFullScreenLayout(ctx);
    } else if (st.hasVideo) {
        if (ctx.viewMode != ViewVideo) {
            ctx.viewMode = ViewVideo;
            selectInGroup(ctx.skin, ctx.skin.viewButtons, 36);
        }
        view.arrangeForViewMode();
    }
    repaintBackground(ctx);
    st.opening = false;
    view.setStatusText("");
}

void layoutIdle(AppContext& ctx) {
    PlaybackState& st = ctx.playback;
    PlaybackView& view = *ctx.playbackView;
    view.setPositionText("00:00:00/00:00:00");
    st.playWidth = 480;
    st.playHeight = 160;
    view.hideVideo();
    view.showPlayingState(false);
    st.positionValue = 0;
    ctx.settings.equalizer.fill(500);
    ctx.colourSliders.fill(0);
    ctx.settings.lastColours = ColourValues{};
    repaintEqualizerAndColourSliders(ctx);
    repaintPositionSliders(ctx);
    if (isFullScreen(ctx)) {
        refreshFullScreenLayout(ctx);
    } else {
        view.arrangeForViewMode();
    }
    repaintBackground(ctx);
    st.opening = false;
    view.setStatusText("");
}

}  // namespace brisk
