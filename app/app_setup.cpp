/*
 * Builds, connects and tears down the program's windows. createWindows runs early start-up,
 * creates the main window, runs the start-up sequence on it, then creates the other thirteen
 * windows and stops each window that all() lists from quitting the application when it closes.
 * wireWindows stores the main views in the context, initialises playback and the scanner, and
 * hands the windows to each wiring step in turn. destroyWindows deletes them in reverse of all()'s
 * order. The connections capture the context and the Windows value by reference, so both must
 * outlive the windows.
 */
#include "app/app_setup.h"

#include "app/association_wiring.h"
#include "app/controls_wiring.h"
#include "app/language_tab.h"
#include "app/main_guide_view.h"
#include "app/main_language_view.h"
#include "app/main_library_view.h"
#include "app/main_media_info_view.h"
#include "app/main_memory_view.h"
#include "app/main_playback_view.h"
#include "app/main_playlist_view.h"
#include "app/main_rate_view.h"
#include "app/main_snapshot_view.h"
#include "app/main_video_view.h"
#include "app/main_views.h"
#include "app/main_window.h"
#include "app/playlist_wiring.h"
#include "app/prefs_wiring.h"
#include "app/settings_controls.h"
#include "app/skin_host.h"
#include "app/small_windows.h"
#include "app/startup.h"
#include "app/startup_wizard.h"
#include "app/tform1.h"
#include "context/context.h"
#include "engine/playback.h"
#include "engine/scanner.h"
#include "library/tform11.h"
#include "playlist/tform5.h"
#include "prefs/tform2.h"
#include "skin/skin_startup.h"
#include "video/tform3.h"
#include "video/tform4.h"
#include "video/tform8.h"
#include "windows/tform10.h"
#include "windows/tform12.h"
#include "windows/tform13.h"
#include "windows/tform14.h"
#include "windows/tform6.h"
#include "windows/tform7.h"
#include "windows/tform9.h"
#include "windows/widget_text.h"

namespace brisk {

Windows createWindows(AppContext& ctx) {
    Windows w;
    runEarlyStartup(ctx);
    w.form1 = new TForm1;
    runStartupSequence(ctx, *w.form1);
    w.form2 = new TForm2;
    w.form3 = new TForm3;
    w.form4 = new TForm4;
    w.form5 = new TForm5;
    w.form6 = new TForm6;
    w.form7 = new TForm7;
    w.form8 = new TForm8;
    w.form9 = new TForm9;
    w.form10 = new TForm10;
    w.form11 = new TForm11;
    w.form12 = new TForm12;
    w.form13 = new TForm13;
    w.form14 = new TForm14;
    // Closing a window never ends the event loop by itself, the main window included; quitting is
    // left to explicit connections on the main window's closed signal.
    for (QWidget* window : w.all()) {
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return w;
}

void wireWindows(AppContext& ctx, Windows& w) {
    ctx.playlistView = std::make_unique<MainPlaylistView>(ctx, w);
    ctx.languageView = std::make_unique<MainLanguageView>(w);
    ctx.rateView = std::make_unique<MainRateView>(ctx, w);
    ctx.mediaInfoView = std::make_unique<MainMediaInfoView>(ctx, w);
    ctx.videoView = std::make_unique<MainVideoView>(ctx, w);
    ctx.playbackView = std::make_unique<MainPlaybackView>(ctx, w);
    // Runs only after the six views are stored in the context, so whatever initPlayback reads from
    // them is already set; keep new views above this line.
    initPlayback(ctx);
    initScanner(ctx, std::make_unique<MainScannerView>(ctx, w));
    wirePerFileMemory(ctx, w);
    wireLibrary(ctx, w);
    wireSnapshots(ctx, w);
    registerSecondarySkinControls(ctx, w);
    wireStartupWizard(ctx, w);
    wireMainWindow(ctx, w);
    wireControlsWindow(ctx, w);
    wireGuide(ctx, w);
    wirePlaylistViews(ctx, w);
    wireAssociations(ctx, w);
    wireSmallWindows(ctx, w);
    // ctx and w are captured by reference, so both must stay alive for as long as form1 can emit.
    QObject::connect(w.form1, &TForm1::shown, [&ctx, &w] { runFirstShow(ctx, w); });
    QObject::connect(w.form1, &TForm1::hidden, [&ctx, &w] { onMainWindowHidden(ctx, w); });
    wireLanguageTab(ctx, w);
    // A menu tick copies every menu check into the preferences window, then sets the on-screen
    // display latch from the menu item's current check.
    QObject::connect(w.form1, &TForm1::menuCheckClicked, [&ctx, &w] {
        copyMenuChecksToPreferences(*w.form1, *w.form2);
        showOsdLatch(ctx, w.form1->EnableOnScreenDisplay1->isChecked());
    });
    wirePreferences(ctx, w);
}

void destroyWindows(Windows& w) {
    auto all = w.all();
    // Walks all() backwards, so the window it lists last is deleted first.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        delete *it;
    }
    // Resets every pointer, so no deleted window can still be reached through w.
    w = Windows{};
}

}  // namespace brisk
