/*
 * wireMainWindow connects the main window's (TForm1) menu actions, skin button and slider signals,
 * its two timers and its video mouse signals to application operations. Each connection uses the
 * main window as its context object, and each lambda holds ctx and w by reference, so both must
 * outlive the window. Skin signals go first to the skin engine and then to the application
 * handler, so the handler sees the control's new state. A ShellIntegration is created at the end;
 * the pointer is not kept here.
 */
#include "app/main_window.h"

#include <array>

#include "app/command_map.h"
#include "app/dispatcher.h"
#include "app/settings_controls.h"
#include "app/shell_input.h"
#include "app/startup_wizard.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "engine/playback.h"
#include "playlist/playlist_ops.h"
#include "prefs/tform2.h"
#include "skin/button_engine.h"
#include "skin/skin_startup.h"
#include "skin/slider_engine.h"
#include "video/full_screen.h"
#include "video/osd.h"
#include "windows/guide.h"
#include "windows/tform12.h"

namespace brisk {

void wireMainWindow(AppContext& ctx, Windows& w) {
    TForm1& m = *w.form1;
    // Connects a menu item's triggered signal, with the main window as context.
    auto on = [&m](QAction* item, auto handler) {
        QObject::connect(item, &QAction::triggered, &m, handler);
    };
    on(m.ImportFiles1, [&ctx, &w] { dispatchCommand(ctx, w, Command::ImportFiles); });
    on(m.DeleteItem1, [&ctx, &w] { playlistRemove(ctx, w.form1->edtPlaylist->currentRow()); });
    // Aspect items restart the engine at its position; channel items wait for the next start.
    // The aspect buttons' latch follows the checked item, whoever checked it: the menu, the
    // buttons, the settings file or the preferences.
    const std::array<QAction*, 4> aspects{m.AutoDetect1, m.Force431, m.Force1691, m.Force1};
    // Each aspect item gets two connections: triggered restarts playback, and toggled moves the
    // latch. For example, Force1691 at index 2 latches button kFirstAspectButton + 2.
    for (std::size_t i = 0; i < aspects.size(); ++i) {
        on(aspects[i], [&ctx, &w] {
            if (ctx.playback.playing) {
                restartAtPosition(ctx);
            }
        });
        QObject::connect(aspects[i], &QAction::toggled, &m, [&ctx, i](bool checked) {
            if (checked) {
                selectInGroup(ctx.skin, ctx.skin.aspect, kFirstAspectButton + static_cast<int>(i));
            }
        });
    }
    on(m.ShowPlaylist1, [&ctx, &w] { toggleView(ctx, ViewPlaylist); });
    on(m.ClearPlaylist1, [&ctx, &w] { playlistClear(ctx); });
    on(m.StartupWizard1, [&ctx, &w] { openStartupWizard(ctx, w); });
    on(m.Preferences1, [&ctx, &w] {
        // Full screen is left first, so the preferences do not open while the main window covers
        // the screen.
        if (isFullScreen(ctx)) {
            leaveFullScreen(ctx);
        }
        w.form2->show();
        w.form2->raise();
    });
    on(m.CheckforUpdates1, [] { openProductWebPage(); });
    on(m.BriskPlayerOnline1, [] { openProductWebPage(); });
    on(m.About1, [&w] { w.form12->show(); });
    QObject::connect(&m, &TForm1::buttonClicked, &m,
                     [&ctx, &w](int id) { clickButton(ctx, w, id); });
    QObject::connect(&m, &TForm1::buttonHovered, &m, [&ctx](int id) { hoverButton(ctx.skin, id); });
    QObject::connect(&m, &TForm1::buttonPressed, &m, [&ctx](int id) { pressButton(ctx.skin, id); });
    QObject::connect(&m, &TForm1::buttonReleased, &m,
                     [&ctx](int id) { releaseButton(ctx.skin, id); });
    QObject::connect(&m, &TForm1::sliderDown, &m, [&ctx, &w](int id, int x, int y) {
        sliderDown(ctx.skin, id, x, y);
        // The skin engine records the press before the application reacts to it.
        sliderPressed(ctx, w, id);
    });
    QObject::connect(&m, &TForm1::sliderMoved, &m, [&ctx, &w](int id, int x, int y) {
        sliderMove(ctx.skin, id, x, y);
        // Only slider ids 16 and 17 wake the full-screen controls while they are dragged.
        if (id == 16 || id == 17) {
            wakeFullScreenControls(ctx);
        }
        sliderDragged(ctx, w, id);
    });
    QObject::connect(&m, &TForm1::sliderUp, &m, [&ctx, &w](int id, int x, int y) {
        sliderUp(ctx.skin, id, x, y);
        sliderReleased(ctx, w, id);
    });
    QObject::connect(&m, &TForm1::resized, &m, [&ctx] { mainWindowResized(ctx); });
    QObject::connect(m.Timerf, &QTimer::timeout, &m, [&ctx, &w] { fullScreenBarTick(ctx); });
    QObject::connect(m.TimerOSD, &QTimer::timeout, &m, [&ctx, &w] { osdTick(ctx); });
    QObject::connect(&m, &TForm1::videoAreaMouse, &m,
                     [&ctx, &w](int surface, int kind) { videoAreaMouse(ctx, w, surface, kind); });
    QObject::connect(&m, &TForm1::videoPanelReplaced, &m, [&ctx, &w] { videoPanelReplaced(ctx); });
    // Constructed after every other connection; the pointer is not kept here.
    new ShellIntegration(ctx, w);
    on(m.Action1, [&ctx, &w] { toggleView(ctx, ViewVideo); });
    on(m.Action2, [&ctx, &w] { toggleView(ctx, ViewPlaylist); });
    on(m.Action3, [&ctx] { toggleGuideView(ctx); });
}

}  // namespace brisk
