#include "video/view_mode.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/context.h"
#include "app/tform1.h"
#include "video/video_layout.h"

namespace brisk {

namespace {

// The video area inside the main window: below the title and button bar, above the
// transport controls.
constexpr int kVideoLeft = 5;
constexpr int kVideoTop = 25;
constexpr int kVideoMarginWidth = 10;
constexpr int kVideoMarginHeight = 130;

}  // namespace

void applyViewMode(AppContext& ctx, TForm1& form) {
    const PlaybackState& st = ctx.playback;
    bool target = st.playing && st.hasVideo;
    int width = target ? st.playWidth : ctx.idleWidth;
    int height = ctx.viewMode == ViewNone ? ctx.idleHeight : (target ? st.playHeight : 400);
    if (ctx.viewMode < ViewNone || ctx.viewMode > ViewGuide) {
        return;
    }
    form.resize(width, height);
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect s = screen->geometry();
        form.move(s.x() + s.width() / 2 - width / 2, s.y() + s.height() / 2 - height / 2);
    }
    QRect lower(kVideoLeft, kVideoTop, width - kVideoMarginWidth, height - kVideoMarginHeight);
    // The bar of the shown view sits beside the view tabs; the panel fills the lower area.
    const std::pair<QWidget*, int> bars[] = {{form.PLButtons, ViewPlaylist},
                                             {form.MLButtons, ViewLibrary},
                                             {form.VButtons, ViewVideo},
                                             {form.MGButtons, ViewGuide}};
    for (const auto& [bar, mode] : bars) {
        bar->setVisible(ctx.viewMode == mode);
        bar->setGeometry(260, height - 90, width - 310, 17);
    }
    form.edtMLibrary->setVisible(ctx.viewMode == ViewLibrary);
    form.edtMLibrary->setGeometry(lower);
    form.MGHouse->setVisible(ctx.viewMode == ViewGuide);
    form.MGHouse->setGeometry(lower);
    bool playlist = ctx.viewMode == ViewPlaylist;
    form.edtPlaylist->setVisible(playlist);
    if (playlist) {
        form.edtPlaylist->setGeometry(lower);
    }
    bool video = ctx.viewMode == ViewVideo;
    form.VHouse->setVisible(video);
    if (!video) {
        return;
    }
    form.VHouse->setGeometry(lower);
    form.VImage->setGeometry(form.VHouse->rect());
    if (target && !st.stillPicture) {
        Rect r = fitVideo(form.VHouse->width(), form.VHouse->height(), ctx.playMedia.videoWidth,
                          ctx.playMedia.videoHeight);
        form.VideoPanel->setGeometry(r.x, r.y, r.width, r.height);
        form.VideoPanel->show();
    } else {
        form.VideoPanel->hide();
    }
}

}  // namespace brisk
