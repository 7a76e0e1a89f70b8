#include "video/video_display.h"

#include <QPixmap>

#include "app/tform1.h"
#include "context/context.h"
#include "skin/button_engine.h"
#include "skin/skin_compose.h"
#include "skin/skin_startup.h"
#include "video/video_layout.h"
#include "video/view_mode.h"
#include "windows/window_frame.h"

namespace brisk {

void fitVideoSurface(AppContext& ctx, TForm1& form) {
    const PlaybackState& st = ctx.playback;
    if (!st.playing || !st.hasVideo) {
        return;
    }
    QWidget* surface = st.stillPicture ? static_cast<QWidget*>(form.DImage) : form.VideoPanel;
    QSize container = ctx.fullScreen ? screenArea(form).size() : form.VHouse->size();
    Rect r = fitVideo(container.width(), container.height(), ctx.playMedia.videoWidth,
                      ctx.playMedia.videoHeight);
    surface->setGeometry(r.x, r.y, r.width, r.height);
}

void repaintBackdrop(AppContext& ctx, TForm1& form) {
    const PlaybackState& st = ctx.playback;
    Bitmap backdrop(form.VImage->width(), form.VImage->height());
    if (st.playing && st.hasVideo) {
        form.DImage->setVisible(st.stillPicture);
        form.VideoPanel->setVisible(!st.stillPicture);
        fitVideoSurface(ctx, form);
    } else {
        form.VideoPanel->hide();
        form.DImage->hide();
        std::string error;
        if (!ctx.skin.folder.empty()) {
            if (const Bitmap* logo = skinPiece(ctx.skin, "xtr1.png", error)) {
                drawBitmap(*logo, backdrop, backdrop.width() / 2 - logo->width() / 2,
                           backdrop.height() / 2 - logo->height() / 2);
            }
        }
    }
    if (!backdrop.empty()) {
        form.VImage->setPixmap(QPixmap::fromImage(backdrop.view()));
    }
}

void toggleVideoView(AppContext& ctx, TForm1& form) {
    clearGroup(ctx.skin, ctx.skin.viewButtons);
    if (ctx.viewMode == ViewVideo) {
        ctx.viewMode = ViewNone;
    } else {
        ctx.viewMode = ViewVideo;
        selectInGroup(ctx.skin, ctx.skin.viewButtons, 36);
    }
    applyViewMode(ctx, form);
}

}  // namespace brisk
