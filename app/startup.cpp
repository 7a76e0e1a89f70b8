#include "app/startup.h"

#include <QGuiApplication>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/main_video_view.h"
#include "app/settings_controls.h"
#include "app/shell_open.h"
#include "app/skin_host.h"
#include "app/small_windows.h"
#include "app/startup_wizard.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "engine/playback.h"
#include "engine/scanner.h"
#include "library/library_store.h"
#include "platform/data_folder.h"
#include "platform/desktop_files.h"
#include "platform/system.h"
#include "playlist/remembered_playlist.h"
#include "prefs/language.h"
#include "prefs/tform2.h"
#include "skin/button_engine.h"
#include "skin/skin_startup.h"
#include "skin/skin_windows.h"
#include "video/view_mode.h"
#include "windows/update_reminder.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

// Scanning starts after the main window's first paint, or this long after it was first shown.
constexpr int kScanAfterShowBoundMs = 2000;

// A program folder the user may not write keeps the user's files in a folder of the user's own,
// made and seeded from the shipped save files at the first start.
void chooseDataFolder(AppContext& ctx) {
    const std::string& program = ctx.system.programFolder;
    const std::string folder = dataFolderFor(program, programFolderState(program), xdgDataHome());
    if (folder == program) {
        return;
    }
    ctx.system.dataFolder = folder;
    if (FileError e = prepareDataFolder(program, folder)) {
        ctx.report("Your settings and library cannot be kept in \"" + folder + "\": " + *e);
    }
}

}  // namespace

void runEarlyStartup(AppContext& ctx) {
    if (ctx.system.programFolder.empty()) {
        ctx.system.programFolder = programFolderFromExecutable();
    }
    if (ctx.system.dataFolder.empty()) {
        chooseDataFolder(ctx);
    }
    loadEarlySettings(ctx);
    // The button strips are most of the skin's decoding: a worker decodes them while the main
    // window is built.
    if (!ctx.settings.skin.empty()) {
        ctx.skin.buttonsAhead = std::make_unique<SkinPrefetch>(
            buttonStripPaths(skinFolder(ctx.system, ctx.settings.skin)));
    }
}

void runStartupSequence(AppContext& ctx, TForm1& form) {
    // 1. double buffering is Qt's default; seed the generator for snapshot names
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // 2. centre on the screen
    QRect s = screenArea(form);
    form.move(s.x() + s.width() / 2 - form.width() / 2, s.y() + s.height() / 2 - form.height() / 2);
    // 3. title (the program folder is known already; the lock lives in the context)
    QGuiApplication::setApplicationDisplayName(kAppTitle);
    // 4. program-wide state
    ctx.viewMode = ViewNone;
    ctx.playlist = PlaylistTable{};
    ctx.scanner.queue.clear();
    ctx.scanner.allowed = false;
    ctx.playback.playing = false;
    ctx.playback.lastOpenTick = tickCount();
    ctx.settings.lastColours = ColourValues{};
    form.setFont(mainWindowFont());
    // 5. the early settings were read before the window was built
    // 6. skin tables and shared images
    createSkinTables(ctx, std::make_unique<MainSkinHost>(ctx, form));
    // 7. ratings, kept open for the whole run
    if (auto e = ctx.ratings.open(ctx.path("bin/save/ratings.dat"), kRatingRecordSize)) {
        ctx.report(*e);
    }
    // 8. skin, library and view
    loadSliderImages(ctx);
    loadButtonImages(ctx);
    ctx.skin.buttonsAhead.reset();  // not taken when the skin folder was refused
    setMainWindowRegion(form, 16);
    paintAllSliders(ctx);
    loadMediaLibrary(ctx);
    paintAllButtons(ctx);
    readSkinColours(ctx);
    {
        // The windows' video view comes with the other windows; the main window is placed now.
        Windows early;
        early.form1 = &form;
        MainVideoView view(ctx, early);
        applyViewMode(ctx, view);
    }
    loadPanelButtonBars(ctx);
    // 9. layout, shape and background for the first size
    arrangeMainWindow(ctx);
}

void runFirstShow(AppContext& ctx, Windows& windows) {
    windows.form1->setAcceptDrops(true);
    bool first = !ctx.firstShowDone;
    ctx.firstShowDone = true;
    if (first) {
        ListLanguages(ctx);
        loadSettings(ctx, windows);
        loadRememberedPlaylist(ctx);
    }
    if (runUpdateReminder(ctx.system, today())) {
        showUpdatePrompt(ctx, windows);
    }
    if (ctx.settings.wizard) {
        openStartupWizard(ctx, windows);
    }
    if (first) {
        // The scanning engine starts once the window is on screen, and not beside an open.
        afterFirstPaint(*windows.form1, kScanAfterShowBoundMs,
                        [&ctx, &windows] { allowScanningOnceOpened(ctx, windows); });
    }
}

void onMainWindowHidden(AppContext&, Windows& windows) {
    windows.form1->setAcceptDrops(false);
}

void saveSettingsAndClose(AppContext& ctx, Windows& windows) {
    ctx.settings.stopOnPurpose = true;
    stopEngine(ctx);
    std::vector<std::string> errors;
    if (windows.form2->RemPL->isChecked()) {
        if (auto e = saveRememberedPlaylist(ctx)) {
            errors.push_back(*e);
        }
    }
    for (std::string& e : saveSettingsFiles(ctx, windows)) {
        errors.push_back(std::move(e));
    }
    if (!errors.empty() && ctx.alertNow) {
        std::string message = "Your settings could not be saved:";
        for (const std::string& e : errors) {
            message += "\n" + e;
        }
        ctx.alertNow(message);
    }
    windows.form1->close();
}

void runShutdown(AppContext& ctx, Windows&) {
    ctx.ratings.close();
    ctx.settings.stopOnPurpose = true;
    shutdownScanner(ctx);
    shutdownPlayback(ctx);
    freeSkinImages(ctx);
}

}  // namespace brisk
