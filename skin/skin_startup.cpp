/*
 * Connects the skin state in AppContext to the host that owns the windows. createSkinTables sets
 * the folder, installs the host and builds the button and slider tables. Loaders and painters then
 * run on that state, and each error goes through reportSkinError so that the same message is not
 * shown twice in a row. An empty skin.folder, left by an unusable skin name, turns every loader
 * into a no-op. arrangeMainWindow runs layout, then window shape, then background. The background
 * reads the Image58 box, so layout has to come first.
 */
#include "skin/skin_startup.h"

#include "context/context.h"
#include "library/library_ops.h"
#include "platform/files.h"
#include "skin/button_engine.h"
#include "skin/main_layout.h"
#include "skin/resample.h"
#include "skin/skin_compose.h"
#include "skin/slider_engine.h"

namespace brisk {

namespace {

// Tells the user about a skin error once, not again while the same error repeats.
void reportSkinError(AppContext& ctx, const std::optional<std::string>& error) {
    // An error equal to the last one reported is dropped; reloadSkin clears lastError, so a new
    // skin can report it again.
    if (!error || *error == ctx.skin.lastError) {
        return;
    }
    ctx.skin.lastError = *error;
    ctx.report("The skin could not be loaded: " + *error);
}

// A skin name is one folder under bin/skin/.
// The current skin's folder: an empty name means "default"; a name that is not one folder
// under bin/skin/ is reported and gives no folder.
std::string currentSkinFolder(AppContext& ctx) {
    const std::string name = ctx.settings.skin.empty() ? std::string("default") : ctx.settings.skin;
    // The name is checked before it becomes part of a path, so a name with separators cannot reach
    // outside bin/skin/.
    if (!isPlainFileName(name)) {
        reportSkinError(ctx, "\"" + name + "\" is not a skin folder name");
        return {};
    }
    return skinFolder(ctx.system, name);
}

}  // namespace

void installSkinHost(AppContext& ctx, std::unique_ptr<SkinHost> host) {
    ctx.skinHost = std::move(host);
    // skin.host is a non-owning copy of the pointer held by ctx.skinHost; freeSkinImages clears it
    // before releasing the host.
    ctx.skin.host = ctx.skinHost.get();
}

void createSkinTables(AppContext& ctx, std::unique_ptr<SkinHost> host) {
    ctx.skin.folder = currentSkinFolder(ctx);
    installSkinHost(ctx, std::move(host));
    ctx.skin.windowShown.fill(false);
    ctx.skin.windowShown[static_cast<std::size_t>(SkinWindow::Main)] = true;
    initButtonTable(ctx.skin);
    int volume = ctx.volume;
    initSliderTable(ctx.skin);
    // Set after initSliderTable so that both volume sliders, 1 and 17, end at the context's
    // volume.
    ctx.skin.sliders[1].value = ctx.skin.sliders[17].value = volume;
    const PixelSize size = ctx.skinHost->mainWindowSize();
    ctx.skin.canvas.resize(size.width, size.height);
    // Pictures and their pixel counts from an earlier skin are dropped.
    ctx.skin.pieces.clear();
    ctx.skin.budget = {};
}

void loadSliderImages(AppContext& ctx) {
    if (!ctx.skin.folder.empty()) {
        reportSkinError(ctx, brisk::loadSliderImages(ctx.skin));
    }
}

void loadButtonImages(AppContext& ctx) {
    if (!ctx.skin.folder.empty()) {
        reportSkinError(ctx, brisk::loadButtonImages(ctx.skin));
    }
}

SecondaryWindowLook secondaryWindowLook(AppContext& ctx, const char* backgroundFile,
                                        PixelSize backgroundSize, const char* textKey,
                                        const char* pictureFile) {
    SecondaryWindowLook look;
    if (ctx.skin.folder.empty()) {
        return look;
    }
    look.skinned = true;
    std::string error;
    // A failed background leaves look.background empty while skinned stays true.
    if (const Bitmap* piece = skinPiece(ctx.skin, backgroundFile, error)) {
        look.background.resize(backgroundSize.width, backgroundSize.height);
        resampleBitmap(*piece, look.background);
    }
    if (pictureFile) {
        if (const Bitmap* piece = skinPiece(ctx.skin, pictureFile, error)) {
            look.picture = *piece;
        }
    }
    // skinPiece overwrites error on each failure, so only the last failure is reported.
    reportSkinError(ctx, error.empty() ? std::nullopt : std::optional<std::string>(error));
    look.text = ctx.skin.colours.get(textKey);
    return look;
}

std::vector<Bitmap> skinPictures(AppContext& ctx, const std::vector<std::string>& files) {
    std::vector<Bitmap> pictures;
    if (ctx.skin.folder.empty()) {
        return pictures;
    }
    std::string error;
    for (const std::string& file : files) {
        const Bitmap* piece = skinPiece(ctx.skin, file, error);
        // A failed file gives an empty Bitmap, so the result stays index-aligned with files.
        pictures.push_back(piece ? *piece : Bitmap{});
    }
    reportSkinError(ctx, error.empty() ? std::nullopt : std::optional<std::string>(error));
    return pictures;
}

void paintAllSliders(AppContext& ctx) {
    brisk::paintAllSliders(ctx.skin);
}

void paintAllButtons(AppContext& ctx) {
    brisk::paintAllButtons(ctx.skin);
}

void readSkinColours(AppContext& ctx) {
    if (ctx.skin.folder.empty()) {
        return;
    }
    auto error = readCurrentSkinColours(ctx.skin);
    // The playlist look below reads these colours, so nothing more is loaded after a colour error.
    if (error) {
        reportSkinError(ctx, error);
        return;
    }
    const SkinColours& colours = ctx.skin.colours;
    ctx.skinHost->showTextColours(colours.get("fntext"), colours.get("ptext"),
                                  colours.get("stext"));
    reportSkinError(ctx, loadPlaylistLook(ctx.skin));
    ctx.skinHost->showPlaylistLook(ctx.skin.playlist);
    reportSkinError(ctx, loadLibraryLook(ctx.skin, ctx.libraryLook));
}

void loadPanelButtonBars(AppContext& ctx) {
    if (ctx.skin.folder.empty()) {
        return;
    }
    // Bar pieces go straight to the host and are not kept in skin.pieces. The first failure
    // returns before arrangePanelBars.
    for (const PanelBarFiles& piece : kPanelBarFiles) {
        SkinImage image = loadSkinImage(ctx.skin.folder + piece.file, ctx.skin.budget);
        if (!image.ok()) {
            reportSkinError(ctx, image.error);
            return;
        }
        ctx.skinHost->showPanelBarPiece(piece.control, image.bitmap);
    }
    ctx.skinHost->arrangePanelBars();
}

void layoutMainWindow(AppContext& ctx) {
    if (ctx.fullScreen || !ctx.skinHost) {
        return;
    }
    SkinHost& host = *ctx.skinHost;
    // The labels take their text's size; the status text is as high as the time.
    host.fitToText("lblCurrentFile");
    host.fitToText("lblProgress");
    std::map<std::string, Box> boxes = host.controlBoxes();
    // operator[] adds zero boxes for absent names, so the status label gets the time label's
    // height even when neither existed.
    boxes["lblStatus"].height = boxes["lblProgress"].height;
    std::map<std::string, PixelSize> sizes;
    for (const auto& [name, box] : boxes) {
        sizes.emplace(name, PixelSize{box.width, box.height});
    }
    const PixelSize window = host.mainWindowSize();
    std::map<std::string, Box> placed =
        brisk::layoutMainWindow(window.width, window.height, sizes, ctx.viewMode);
    if (ctx.viewMode == ViewVideo) {
        const Box house = placed["VHouse"];
        // The video image fills its house starting at (0, 0).
        placed["VImage"] = Box{0, 0, house.width, house.height};
    }
    host.placeControls(placed);
    // The time and status labels are placed again against the seek bar's new box.
    placeProgressLabel(ctx);
    layOutLibraryView(ctx);
    if (ctx.viewMode == ViewVideo) {
        host.repaintBackdrop();
    }
}

void placeProgressLabel(AppContext& ctx) {
    if (!ctx.skinHost) {
        return;
    }
    SkinHost& host = *ctx.skinHost;
    host.fitToText("lblProgress");
    // Image15 is the box the time label is placed against.
    const StatusRow row = statusRow(host.controlBox("Image15"), host.controlBox("lblProgress"),
                                    host.controlBox("lblStatus"));
    host.placeControls({{"lblProgress", row.time}, {"lblStatus", row.status}});
}

void composeMainBackground(AppContext& ctx) {
    if (ctx.fullScreen || !ctx.skinHost || ctx.skin.folder.empty()) {
        return;
    }
    // The background takes the size of the Image58 control as laid out, so layout must run before
    // this.
    const Box background = ctx.skinHost->controlBox("Image58");
    auto error = brisk::composeMainBackground(ctx.skin, background.width, background.height);
    if (error) {
        reportSkinError(ctx, error);
        return;
    }
    ctx.skinHost->showBackground(ctx.skin.canvas);
}

void arrangeMainWindow(AppContext& ctx) {
    if (!ctx.skinHost) {
        return;
    }
    layoutMainWindow(ctx);
    // The value passed is 16 in a window and 0 in full screen.
    ctx.skinHost->shapeMainWindow(ctx.fullScreen ? 0 : 16);
    composeMainBackground(ctx);
    // The arranged size is recorded so that mainWindowResized can skip repeated arranges at the
    // same size.
    ctx.skin.arrangedSize = ctx.skinHost->mainWindowSize();
}

void mainWindowResized(AppContext& ctx) {
    // Without a host this falls through to arrangeMainWindow, which returns at once.
    if (ctx.skinHost && ctx.skin.arrangedSize == ctx.skinHost->mainWindowSize()) {
        return;
    }
    arrangeMainWindow(ctx);
}

void reloadSkin(AppContext& ctx) {
    std::string folder = currentSkinFolder(ctx);
    // A name that cannot be used keeps the current folder and pictures.
    if (folder.empty()) {
        return;
    }
    ctx.skin.folder = std::move(folder);
    ctx.skin.pieces.clear();
    ctx.skin.budget = {};
    // Clearing lastError lets the new skin's errors be reported even when they repeat the old
    // skin's.
    ctx.skin.lastError.clear();
    // Buttons are loaded before they are painted, and colours are read before the playlist and
    // library looks, which readSkinColours also loads.
    loadButtonImages(ctx);
    paintAllButtons(ctx);
    composeMainBackground(ctx);
    readSkinColours(ctx);
    loadPanelButtonBars(ctx);
}

void freeSkinImages(AppContext& ctx) {
    ctx.skin.pieces.clear();
    // The raw pointer is cleared before the host it points to is destroyed.
    ctx.skin.host = nullptr;
    ctx.skinHost.reset();
}

void repaintPositionSliders(AppContext& ctx) {
    setSliderValue(ctx.skin, 0, ctx.playback.positionValue);
}

void repaintMuteButton(AppContext& ctx) {
    // Both mute buttons, 15 and 63, follow the same muted flag.
    setLatch(ctx.skin, 15, ctx.playback.muted);
    setLatch(ctx.skin, 63, ctx.playback.muted);
}

void repaintEqualizerAndColourSliders(AppContext& ctx) {
    // Sliders 2 to 11 take the ten equalizer bands and 12 to 15 the four colour values, and all
    // fourteen are then repainted.
    for (int i = 0; i < 10; ++i) {
        ctx.skin.sliders[static_cast<std::size_t>(2 + i)].value =
            ctx.settings.equalizer[static_cast<std::size_t>(i)];
    }
    for (int i = 0; i < 4; ++i) {
        ctx.skin.sliders[static_cast<std::size_t>(12 + i)].value =
            ctx.colourSliders[static_cast<std::size_t>(i)];
    }
    for (int i = 2; i <= 15; ++i) {
        paintSlider(ctx.skin, i);
    }
}

void repaintBackground(AppContext& ctx) {
    if (ctx.skinHost) {
        ctx.skinHost->repaintBackdrop();
    }
}

}  // namespace brisk
