#include "app/dispatcher.h"

#include <QDesktopServices>
#include <QUrl>
#include <algorithm>

#include "app/context.h"
#include "app/minimise.h"
#include "app/startup.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "engine/playback.h"
#include "playlist/playlist_ops.h"
#include "skin/skin_startup.h"
#include "video/full_screen.h"
#include "video/tform3.h"

namespace brisk {

void openProductWebPage() {
    QDesktopServices::openUrl(QUrl(kProductWebPage));
}

void dispatchCommand(AppContext& ctx, Windows& windows, int code) {
    switch (code) {
        case 0:
            minimiseMainWindow(ctx, windows);
            break;
        case 2:
            saveSettingsAndClose(ctx, windows);
            break;
        case 3:
            importFiles(ctx, windows);
            break;
        case 4:
            seek(ctx, windows);
            break;
        case 5:
            volumeChanged(ctx, windows);
            break;
        case 7:
            equalizerApply(ctx, windows);
            break;
        case 8:
        case 9:
        case 10:
        case 11:
            colourChanged(ctx, windows, code - 8);
            break;
        case 13:
            screenshot(ctx, windows);
            break;
        case 14:
            stopPlayback(ctx, windows);
            break;
        case 15:
            play(ctx, windows);
            break;
        case 16:
            pauseToggle(ctx, windows);
            break;
        case 17:
            previousItem(ctx, windows);
            break;
        case 18:
            nextItem(ctx, windows);
            break;
        case 19:
            muteToggle(ctx, windows);
            break;
        case 20:
            toggleFullScreen(ctx, windows);
            break;
        case 23:
            openProductWebPage();
            break;
        case 24:
            ctx.equalizerLinked = !ctx.equalizerLinked;
            break;
        case 25: {
            auto& bands = ctx.settings.equalizer;
            if (std::any_of(bands.begin(), bands.end(), [](int b) { return b != 500; })) {
                bands.fill(500);
                repaintEqualizerAndColourSliders(ctx);
                dispatchCommand(ctx, windows, 7);
            }
            break;
        }
        case 26:
            if (ctx.playback.playing && ctx.playback.hasVideo && !ctx.snapshotTimerRunning) {
                pauseToggle(ctx, windows);
                windows.form3->show();
            }
            break;
        default:
            break;
    }
}

}  // namespace brisk
