/*
 * Shows an image file as a playing video, without the engine. The file is decoded into the
 * context's still picture. When it cannot be loaded, the skin's error picture or a blank 320 by
 * 240 bitmap takes its place. Playback state is then set to playing with video, the window is
 * brought to video view unless in full screen, and the picture goes to the view.
 */
#include "video/still_picture.h"

#include "context/context.h"
#include "platform/ini.h"
#include "skin/image_files.h"
#include "skin/skin_compose.h"
#include "video/full_screen.h"
#include "video/video_display.h"
#include "video/video_view.h"
#include "video/view_mode.h"

namespace brisk {

bool isStillPictureFile(const std::string& path) {
    std::size_t dot = path.rfind('.');
    std::size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder name, so "a.b/file" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return false;
    }
    // The comparison ignores ASCII case, so ".JPG" matches.
    std::string ext = lowerAscii(std::string_view(path).substr(dot));
    return ext == ".bmp" || ext == ".jpg" || ext == ".gif" || ext == ".png";
}

void showStillPicture(AppContext& ctx, const std::string& path) {
    ImageLoad load = loadImageFile(path);
    if (load.error.empty()) {
        ctx.stillPicture = std::move(load.bitmap);
    } else {
        // The skin's picture for a file that cannot be shown.
        std::string error;
        const Bitmap* broken =
            ctx.skin.folder.empty() ? nullptr : skinPiece(ctx.skin, "ierr.png", error);
        ctx.stillPicture = broken ? *broken : Bitmap(320, 240);
    }
    int w = 480, h = 400;
    if (ctx.videoView && ctx.videoView->windowFitsVideo()) {
        const QSize area = ctx.videoView->screenArea().size();
        // When the window fits the video, the play size follows the picture, capped by the screen
        // area and floored at 480 by 160. A 300 by 100 picture gives 480 by 160; otherwise the
        // size stays 480 by 400.
        w = std::max(std::min(ctx.stillPicture.width(), area.width()), 480);
        h = std::max(std::min(ctx.stillPicture.height(), area.height()), 160);
    }
    PlaybackState& st = ctx.playback;
    st.playWidth = w;
    st.playHeight = h;
    // The picture keeps its own shape: fitted like a video of its size, never stretched to the
    // window's.
    ctx.playMedia.videoWidth = std::max(1, ctx.stillPicture.width());
    // The floor of 1 keeps an empty picture from giving a zero video size.
    ctx.playMedia.videoHeight = std::max(1, ctx.stillPicture.height());
    st.playing = true;
    st.hasVideo = true;
    st.stillPicture = true;
    if (!isFullScreen(ctx)) {
        if (ctx.viewMode != ViewVideo) {
            toggleVideoView(ctx);
        } else {
            applyViewMode(ctx);
        }
    }
    repaintBackdrop(ctx);
    if (ctx.videoView && !ctx.stillPicture.empty()) {
        ctx.videoView->showStillPicture(ctx.stillPicture);
    }
}

}  // namespace brisk
