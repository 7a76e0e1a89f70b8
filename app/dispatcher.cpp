/*
 * Carries out the shared commands. dispatchCommand switches on the Command and calls the playback,
 * playlist, skin, snapshot or window operation for it, and any code it does not list falls to
 * default and does nothing. Some cases also keep skin latches and settings in step, and the
 * equaliser reset calls dispatchCommand again.
 */
#include "app/dispatcher.h"

#include <QDesktopServices>
#include <QUrl>
#include <algorithm>

#include "app/minimise.h"
#include "app/startup.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "engine/playback.h"
#include "playlist/playlist_ops.h"
#include "skin/button_engine.h"
#include "skin/skin_startup.h"
#include "video/full_screen.h"
#include "video/snapshots.h"
#include "video/tform3.h"

namespace brisk {

void openProductWebPage() {
    QDesktopServices::openUrl(QUrl(kProductWebPage));
}

void dispatchCommand(AppContext& ctx, Windows& windows, Command command) {
    switch (command) {
        case Command::Minimise:
            minimiseMainWindow(ctx, windows);
            break;
        case Command::SaveSettingsAndClose:
            saveSettingsAndClose(ctx, windows);
            break;
        case Command::ImportFiles:
            importFiles(ctx);
            break;
        case Command::Seek:
            seek(ctx);
            break;
        case Command::Volume:
            volumeChanged(ctx);
            break;
        case Command::EqualizerApply:
            equalizerApply(ctx);
            break;
        case Command::Hue:
        case Command::Saturation:
        case Command::Contrast:
        case Command::Brightness:
            // The four colour commands have consecutive codes, so subtracting Hue gives channels
            // 0..3; for example, Contrast (10) minus Hue (8) is channel 2.
            colourChanged(ctx, static_cast<int>(command) - static_cast<int>(Command::Hue));
            break;
        case Command::Screenshot:
            takeSnapshot(ctx);
            break;
        case Command::Stop:
            stopPlayback(ctx);
            break;
        case Command::Play:
            play(ctx);
            break;
        case Command::PauseToggle:
            pauseToggle(ctx);
            break;
        case Command::Previous:
            previousItem(ctx);
            break;
        case Command::Next:
            nextItem(ctx);
            break;
        case Command::MuteToggle:
            muteToggle(ctx);
            break;
        case Command::FullScreenToggle:
            toggleFullScreen(ctx);
            break;
        case Command::ProductWebPage:
            openProductWebPage();
            break;
        case Command::EqualizerLinkToggle:
            // Its switch is latched at load, while the bands are not linked.
            ctx.equalizerLinked = !ctx.equalizerLinked;
            // Flips the latch from its own current state rather than copying equalizerLinked, so
            // the two keep the relation they had at load.
            setLatch(ctx.skin, 17, !isLatched(ctx.skin, 17));
            break;
        case Command::EqualizerReset: {
            auto& bands = ctx.settings.equalizer;
            // 500 is the reset value for every band; when all bands already hold it, nothing is
            // repainted or reapplied.
            if (std::any_of(bands.begin(), bands.end(), [](int b) { return b != 500; })) {
                bands.fill(500);
                repaintEqualizerAndColourSliders(ctx);
                // Re-enters the dispatcher so the reset bands are applied.
                dispatchCommand(ctx, windows, Command::EqualizerApply);
            }
            break;
        }
        case Command::SnapshotOptions:
            // Opens the snapshot options only while video is playing and no snapshot timer is
            // running, and pauses playback first.
            if (ctx.playback.playing && ctx.playback.hasVideo && !ctx.snapshotTimerRunning) {
                pauseToggle(ctx);
                windows.form3->show();
            }
            break;
        default:
            break;
    }
}

}  // namespace brisk
