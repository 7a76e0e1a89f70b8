/*
 * Turns skinned control numbers from the main window into actions. clickButton tries the playlist
 * sort buttons first, then the library sort buttons, then a switch of fixed ids that mostly
 * forward to dispatchCommand or trigger the main window's menu actions; an id it does not list
 * does nothing. The slider handlers treat ids 0 and 16 as seek bars and ids 1 and 17 as volume
 * bars. Volume follows the pointer while the bar is held, while a seek position is only stored
 * during a drag and committed by Command::Seek on release. videoAreaMouse maps a surface and an
 * event kind to full-screen, panel or hover actions.
 */
#include "app/command_map.h"

#include "app/controls_wiring.h"
#include "app/dispatcher.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "engine/playback.h"
#include "library/library_ops.h"
#include "library/per_file_memory.h"
#include "playlist/playlist_ops.h"
#include "skin/button_engine.h"
#include "video/full_screen.h"
#include "windows/guide.h"
#include "windows/media_info.h"
#include "windows/tform7.h"

namespace brisk {

namespace {

// Playlist sort buttons 30..35 and 56 and the key each sorts by.
int playlistSortKind(int id) {
    switch (id) {
        case 30:
            return 3;  // year
        case 31:
            return 0;  // genre
        case 32:
            return 1;  // album
        case 33:
            return 4;  // title
        case 34:
            return 5;  // duration
        case 35:
            return 2;  // artist or author
        case 56:
            return 6;  // rating
        default:
            return -1;
    }
}

}  // namespace

void clickButton(AppContext& ctx, Windows& windows, int id) {
    TForm1& m = *windows.form1;
    // Sort buttons are checked before the switch, so ids 30..35 and 56 never reach it; for
    // example, id 34 selects itself in the playlistSort group and sorts with kind 5.
    if (int kind = playlistSortKind(id); kind >= 0) {
        selectInGroup(ctx.skin, ctx.skin.playlistSort, id);
        playlistSort(ctx, kind);
        return;
    }
    // Library sort ids are recognised by librarySortKindOf and handed on unchanged to
    // pressLibrarySort.
    if (librarySortKindOf(id) >= 0) {
        pressLibrarySort(ctx, id);
        return;
    }
    switch (id) {
        case 0:
            dispatchCommand(ctx, windows, Command::Minimise);
            break;
        case 1:
        case 4:
            dispatchCommand(ctx, windows, Command::FullScreenToggle);
            break;
        case 2:
            dispatchCommand(ctx, windows, Command::SaveSettingsAndClose);
            break;
        case 3:
            dispatchCommand(ctx, windows, Command::ProductWebPage);
            break;
        case 5:
            openControlsWindow(ctx, windows, 0);
            break;
        case 6:
            openControlsWindow(ctx, windows, 1);
            break;
        case 7:
            dispatchCommand(ctx, windows, Command::SnapshotOptions);
            break;
        case 8:
        case 58:
            dispatchCommand(ctx, windows, Command::Previous);
            break;
        case 9:
        case 59:
            // Ids 9 and 59 start playback when nothing is playing and otherwise toggle pause, so a
            // single button serves as both play and pause.
            dispatchCommand(ctx, windows,
                            ctx.playback.playing ? Command::PauseToggle : Command::Play);
            break;
        case 10:
        case 60:
            dispatchCommand(ctx, windows, Command::PauseToggle);
            break;
        case 11:
        case 61:
            dispatchCommand(ctx, windows, Command::Stop);
            break;
        case 12:
        case 62:
            dispatchCommand(ctx, windows, Command::Next);
            break;
        case 13:
        case 43:
            dispatchCommand(ctx, windows, Command::ImportFiles);
            break;
        case 14:
            showCurrentMediaInfo(ctx);
            break;
        case 15:
        case 63:
            dispatchCommand(ctx, windows, Command::MuteToggle);
            break;
        case 16:
            // Opens the popup menu at Image59's position, mapped from the main window's
            // coordinates to screen coordinates.
            m.PopupMenu->popup(m.mapToGlobal(m.Image59->pos()));
            break;
        case 19:
            toggleView(ctx, ViewPlaylist);
            break;
        case 20:
            toggleView(ctx, ViewLibrary);
            break;
        case 36:
            toggleView(ctx, ViewVideo);
            break;
        case 69:
            m.Action3->trigger();
            break;
        case 70:
            guideBack(ctx);
            break;
        case 71:
            guideForward(ctx);
            break;
        case 72:
            guideRefresh(ctx);
            break;
        case 73:
            guideStop(ctx);
            break;
        case 37:
            m.AutoDetect1->trigger();
            break;
        case 38:
            m.Force431->trigger();
            break;
        case 39:
            m.Force1691->trigger();
            break;
        case 40:
            m.Force1->trigger();
            break;
        case 41:
            m.EnableOnScreenDisplay1->trigger();
            // Triggering the action flips its check first; the latch then copies the new state, so
            // the skin and the menu agree.
            setLatch(ctx.skin, 41, m.EnableOnScreenDisplay1->isChecked());
            break;
        case 27:
            addBookmark(ctx);
            break;
        case 28:
            clearBookmarks(ctx);
            break;
        case 57:
            toggleFullScreen(ctx);
            break;
        case 67:
            m.ClearPlaylist1->trigger();
            break;
        case 68:
            m.Preferences1->trigger();
            break;
        default:
            break;
    }
}

namespace {

bool isSeekBar(int id) {
    return id == 0 || id == 16;
}
bool isVolumeBar(int id) {
    return id == 1 || id == 17;
}
int sliderValue(const AppContext& ctx, int id) {
    // Indexes the array without a range check; every caller reaches this only with id 0, 1, 16 or
    // 17.
    return ctx.skin.sliders[static_cast<std::size_t>(id)].value;
}

}  // namespace

void sliderPressed(AppContext& ctx, Windows& windows, int id) {
    if (isSeekBar(id)) {
        // Pressing a seek bar only records the value; nothing seeks until the bar is released.
        ctx.playback.draggingPosition = true;
        ctx.playback.positionValue = sliderValue(ctx, id);
    } else if (isVolumeBar(id)) {
        // Volume changes take effect at once, on the press as well as on every drag step.
        ctx.volume = sliderValue(ctx, id);
        dispatchCommand(ctx, windows, Command::Volume);
    }
}

void sliderDragged(AppContext& ctx, Windows& windows, int id) {
    // Checks the id against the slider array before indexing it, and ignores a slider that is not
    // being dragged.
    if (id < 0 || id >= kSliderCount || !ctx.skin.sliders[static_cast<std::size_t>(id)].dragging) {
        return;  // a move without the button held only changes the hover look
    }
    if (isSeekBar(id)) {
        ctx.playback.positionValue = sliderValue(ctx, id);
    } else if (isVolumeBar(id)) {
        ctx.volume = sliderValue(ctx, id);
        dispatchCommand(ctx, windows, Command::Volume);
    }
}

void videoAreaMouse(AppContext& ctx, Windows&, int surface, int kind) {
    // A double click toggles full screen from the still picture or the engine panel, but from the
    // backdrop only when already in full screen, so there it can leave full screen but not enter
    // it.
    if (kind == 2) {
        if (surface != 0 || isFullScreen(ctx)) {
            toggleFullScreen(ctx);
        }
    } else if (surface == 2) {
        if (kind == 0) {
            videoSurfaceMoved(ctx);
        }
    } else if (isFullScreen(ctx)) {
        wakeFullScreenControls(ctx);
    } else if (kind == 0) {
        hoverButton(ctx.skin, -1);
    }
}

void sliderReleased(AppContext& ctx, Windows& windows, int id) {
    // Only a release that ends a seek-bar drag begun in sliderPressed seeks; the flag is cleared
    // and the final value stored before Seek runs.
    if (isSeekBar(id) && ctx.playback.draggingPosition) {
        ctx.playback.draggingPosition = false;
        ctx.playback.positionValue = sliderValue(ctx, id);
        dispatchCommand(ctx, windows, Command::Seek);
    }
}

}  // namespace brisk
