#include "app/main_window.h"

#include "app/command_map.h"
#include "app/context.h"
#include "app/dispatcher.h"
#include "app/settings_controls.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "engine/playback.h"
#include "playlist/playlist_ops.h"
#include "prefs/tform2.h"
#include "video/full_screen.h"
#include "windows/tform12.h"
#include "windows/tform9.h"

namespace brisk {

void wireMainWindow(AppContext& ctx, Windows& w) {
    TForm1& m = *w.form1;
    auto on = [&m](QAction* item, auto handler) {
        QObject::connect(item, &QAction::triggered, &m, handler);
    };
    on(m.ImportFiles1, [&ctx, &w] { dispatchCommand(ctx, w, 3); });
    on(m.DeleteItem1, [&ctx, &w] { playlistRemove(ctx, w, w.form1->edtPlaylist->currentRow()); });
    // Aspect items restart the engine at its position; channel items wait for the next start.
    for (QAction* item : {m.AutoDetect1, m.Force431, m.Force1691, m.Force1}) {
        on(item, [&ctx, &w] {
            if (ctx.playback.playing) {
                restartAtPosition(ctx, w);
            }
        });
    }
    on(m.ShowPlaylist1, [&ctx, &w] { toggleView(ctx, w, ViewPlaylist); });
    on(m.ClearPlaylist1, [&ctx, &w] { playlistClear(ctx, w); });
    on(m.StartupWizard1, [&w] { w.form9->show(); });
    on(m.Preferences1, [&ctx, &w] {
        if (isFullScreen(ctx)) {
            leaveFullScreen(ctx, w);
        }
        w.form2->show();
        w.form2->raise();
    });
    on(m.CheckforUpdates1, [] { openProductWebPage(); });
    on(m.BriskPlayerOnline1, [] { openProductWebPage(); });
    on(m.About1, [&w] { w.form12->show(); });
    QObject::connect(&m, &TForm1::buttonClicked, &m,
                     [&ctx, &w](int id) { clickButton(ctx, w, id); });
    QObject::connect(&m, &TForm1::buttonHovered, &m, [&ctx](int id) { hoverButton(ctx, id); });
    QObject::connect(&m, &TForm1::buttonPressed, &m, [&ctx](int id) { pressButton(ctx, id); });
    QObject::connect(&m, &TForm1::buttonReleased, &m, [&ctx](int id) { releaseButton(ctx, id); });
    on(m.Action1, [&ctx, &w] { toggleView(ctx, w, ViewVideo); });
    on(m.Action2, [&ctx, &w] { toggleView(ctx, w, ViewPlaylist); });
    on(m.Action3, [&ctx, &w] { toggleView(ctx, w, ViewGuide); });
    QObject::connect(m.edtPlaylist, &QListWidget::itemDoubleClicked, &m,
                     [&ctx, &w] { playIndex(ctx, w, w.form1->edtPlaylist->currentRow()); });
}

}  // namespace brisk
