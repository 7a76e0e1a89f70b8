#include "skin/skin_startup.h"

#include <QPainterPath>
#include <QPixmap>
#include <QRegion>

#include "app/skin_host.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "platform/text.h"
#include "skin/button_engine.h"
#include "skin/main_layout.h"
#include "skin/resample.h"
#include "skin/skin_compose.h"
#include "skin/slider_engine.h"
#include "video/tform8.h"
#include "video/video_display.h"
#include "windows/tform10.h"
#include "windows/tform14.h"
#include "windows/tform7.h"
#include "windows/tform9.h"

namespace brisk {

namespace {

MainSkinHost* host(AppContext& ctx) {
    return static_cast<MainSkinHost*>(ctx.skinHost.get());
}

// Tells the user about a skin error once, not again while the same error repeats.
void reportSkinError(AppContext& ctx, const std::optional<std::string>& error) {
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
    if (name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        reportSkinError(ctx, "\"" + name + "\" is not a skin folder name");
        return {};
    }
    return skinFolder(ctx.system.programFolder, name);
}

void setLabelColour(QLabel* label, Rgb c) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(c.r, c.g, c.b));
    label->setPalette(pal);
}

}  // namespace

void createSkinTables(AppContext& ctx, TForm1& form) {
    ctx.skin.folder = currentSkinFolder(ctx);
    ctx.skinHost = std::make_unique<MainSkinHost>(ctx, form);
    ctx.skin.host = ctx.skinHost.get();
    ctx.skin.windowShown.fill(false);
    ctx.skin.windowShown[static_cast<std::size_t>(SkinWindow::Main)] = true;
    initButtonTable(ctx.skin);
    int volume = ctx.volume;
    initSliderTable(ctx.skin);
    ctx.skin.sliders[1].value = ctx.skin.sliders[17].value = volume;
    ctx.skin.canvas.resize(form.width(), form.height());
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

void setMainWindowRegion(QWidget& form, int diameter) {
    if (diameter <= 0) {
        form.setMask(QRegion(form.rect()));
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, form.width(), form.height()), diameter / 2.0, diameter / 2.0);
    form.setMask(QRegion(path.toFillPolygon().toPolygon()));
    form.update();
}

void dressSecondaryWindow(AppContext& ctx, QWidget& window, QLabel* background,
                          const char* backgroundFile, const std::vector<QLabel*>& labels,
                          const char* textKey, QLabel* picture, const char* pictureFile) {
    setMainWindowRegion(window, 16);
    if (ctx.skin.folder.empty()) {
        return;
    }
    std::string error;
    if (const Bitmap* piece = skinPiece(ctx.skin, backgroundFile, error)) {
        Bitmap stretched(background->width(), background->height());
        resampleBitmap(*piece, stretched);
        if (!stretched.empty()) {
            background->setPixmap(QPixmap::fromImage(stretched.view()));
        }
    }
    if (picture && pictureFile) {
        if (const Bitmap* piece = skinPiece(ctx.skin, pictureFile, error)) {
            picture->setPixmap(QPixmap::fromImage(piece->view()));
        }
    }
    reportSkinError(ctx, error.empty() ? std::nullopt : std::optional<std::string>(error));
    for (QLabel* label : labels) {
        setLabelColour(label, ctx.skin.colours.get(textKey));
    }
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
    if (error) {
        reportSkinError(ctx, error);
        return;
    }
    TForm1& form = host(ctx)->form();
    setLabelColour(form.lblCurrentFile, ctx.skin.colours.get("fntext"));
    setLabelColour(form.lblProgress, ctx.skin.colours.get("ptext"));
    setLabelColour(form.lblStatus, ctx.skin.colours.get("stext"));
    reportSkinError(ctx, loadPlaylistLook(ctx.skin));
    form.edtPlaylist->setLook(&ctx.skin.playlist);
    form.edtPlaylist->viewport()->update();
}

void loadPanelButtonBars(AppContext& ctx) {
    if (ctx.skin.folder.empty()) {
        return;
    }
    TForm1& form = host(ctx)->form();
    for (const PanelBarFiles& piece : kPanelBarFiles) {
        SkinImage image = loadSkinImage(ctx.skin.folder + piece.file, ctx.skin.budget);
        if (!image.ok()) {
            reportSkinError(ctx, image.error);
            return;
        }
        if (auto* control = form.findChild<QLabel*>(piece.control)) {
            control->resize(image.bitmap.width(), image.bitmap.height());
            control->setPixmap(QPixmap::fromImage(image.bitmap.view()));
        }
    }
    for (QWidget* bar : {form.PLButtons, form.MLButtons, form.VButtons, form.MGButtons}) {
        form.layoutBar(bar);
    }
}

void layoutMainWindow(AppContext& ctx) {
    if (ctx.fullScreen || !ctx.skinHost) {
        return;
    }
    TForm1& form = host(ctx)->form();
    // The labels take their text's size; the status text is as high as the time.
    form.lblCurrentFile->adjustSize();
    form.lblProgress->adjustSize();
    form.lblStatus->resize(form.lblStatus->width(), form.lblProgress->height());
    std::map<std::string, PixelSize> sizes;
    std::map<std::string, QWidget*> controls;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty()) {
            std::string name = w->objectName().toStdString();
            sizes.emplace(name, PixelSize{w->width(), w->height()});
            controls.emplace(std::move(name), w);
        }
    }
    for (const auto& [name, box] :
         brisk::layoutMainWindow(form.width(), form.height(), sizes, ctx.viewMode)) {
        if (auto it = controls.find(name); it != controls.end()) {
            it->second->setGeometry(box.left, box.top, box.width, box.height);
        }
    }
    placeProgressLabel(form);
    if (ctx.viewMode == ViewVideo) {
        form.VImage->setGeometry(form.VHouse->rect());
        repaintBackdrop(ctx, form);
    }
}

void placeProgressLabel(TForm1& form) {
    form.lblProgress->adjustSize();
    const QRect seek = form.Image15->geometry();
    form.lblProgress->move(progressLabelLeft(Box{seek.x(), seek.y(), seek.width(), seek.height()},
                                             form.lblProgress->width()),
                           form.lblProgress->y());
    // The status text ends where the time begins.
    form.lblStatus->resize(std::max(0, form.lblProgress->x() - form.lblStatus->x() - 4),
                           form.lblStatus->height());
}

void composeMainBackground(AppContext& ctx) {
    if (ctx.fullScreen || !ctx.skinHost || ctx.skin.folder.empty()) {
        return;
    }
    TForm1& form = host(ctx)->form();
    auto error =
        brisk::composeMainBackground(ctx.skin, form.Image58->width(), form.Image58->height());
    if (error) {
        reportSkinError(ctx, error);
        return;
    }
    form.Image58->setPixmap(QPixmap::fromImage(ctx.skin.canvas.view()));
}

void arrangeMainWindow(AppContext& ctx) {
    if (!ctx.skinHost) {
        return;
    }
    TForm1& form = host(ctx)->form();
    layoutMainWindow(ctx);
    setMainWindowRegion(form, ctx.fullScreen ? 0 : 16);
    composeMainBackground(ctx);
}

void registerSecondarySkinControls(AppContext& ctx) {
    MainSkinHost* h = host(ctx);
    if (!h) {
        return;
    }
    Windows& w = *ctx.windows;
    TForm8& c = *w.form8;
    const std::pair<int, QLabel*> controlsButtons[] = {{17, c.Image16}, {18, c.Image17},
                                                       {44, c.Image15}, {45, c.Image1},
                                                       {46, c.Image2},  {66, c.Image18}};
    for (auto [index, control] : controlsButtons) {
        h->registerButton(index, control);
    }
    QLabel* bands[] = {c.Image4, c.Image5,  c.Image6,  c.Image7,  c.Image8,
                       c.Image9, c.Image10, c.Image11, c.Image12, c.Image13};
    for (int i = 0; i < 10; ++i) {
        h->registerSlider(2 + i, bands[i]);
    }
    QLabel* colours[] = {c.Image21, c.Image22, c.Image23, c.Image24};
    for (int i = 0; i < 4; ++i) {
        h->registerSlider(12 + i, colours[i]);
    }
    h->registerButton(29, w.form7->ImageClose);
    h->registerButton(47, w.form9->Image1);
    h->registerButton(48, w.form9->Image2);
    h->registerButton(49, w.form9->Image3);
    h->registerButton(50, w.form9->Image4);
    h->registerButton(51, w.form10->Image1);
    h->registerButton(52, w.form10->Image2);
    h->registerButton(53, w.form10->Image3);
    h->registerButton(64, w.form14->Image1);
    h->registerButton(65, w.form14->Image2);
    h->watchWindow(w.form8, SkinWindow::Controls);
    h->watchWindow(w.form7, SkinWindow::MediaInfo);
    h->watchWindow(w.form9, SkinWindow::Wizard);
    h->watchWindow(w.form10, SkinWindow::Updater);
    h->watchWindow(w.form14, SkinWindow::MinimiseQuestion);
}

void reloadSkin(AppContext& ctx) {
    std::string folder = currentSkinFolder(ctx);
    if (folder.empty()) {
        return;
    }
    ctx.skin.folder = std::move(folder);
    ctx.skin.pieces.clear();
    ctx.skin.budget = {};
    ctx.skin.lastError.clear();
    loadButtonImages(ctx);
    paintAllButtons(ctx);
    composeMainBackground(ctx);
    readSkinColours(ctx);
    loadPanelButtonBars(ctx);
}

void freeSkinImages(AppContext& ctx) {
    ctx.skin.pieces.clear();
    ctx.skin.host = nullptr;
    ctx.skinHost.reset();
}

void repaintPositionSliders(AppContext& ctx) {
    setSliderValue(ctx.skin, 0, ctx.playback.positionValue);
}

void repaintMuteButton(AppContext& ctx) {
    setLatch(ctx.skin, 15, ctx.playback.muted);
    setLatch(ctx.skin, 63, ctx.playback.muted);
}

void repaintEqualizerAndColourSliders(AppContext& ctx) {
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
    if (MainSkinHost* h = host(ctx)) {
        repaintBackdrop(ctx, h->form());
    }
}

}  // namespace brisk
