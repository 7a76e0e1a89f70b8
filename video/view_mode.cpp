#include "video/view_mode.h"

#include "app/tform1.h"
#include "context/context.h"
#include "skin/skin_startup.h"
#include "windows/window_frame.h"

namespace brisk {

void applyViewMode(AppContext& ctx, TForm1& form) {
    if (ctx.viewMode < ViewNone || ctx.viewMode > ViewGuide) {
        return;
    }
    const PlaybackState& st = ctx.playback;
    bool target = st.playing && st.hasVideo;
    int width = target ? st.playWidth : ctx.idleWidth;
    int height = ctx.viewMode == ViewNone ? ctx.idleHeight : (target ? st.playHeight : 400);
    const std::pair<QWidget*, QWidget*> views[] = {{form.PLButtons, form.edtPlaylist},
                                                   {form.MLButtons, form.edtMLibrary},
                                                   {form.VButtons, form.VHouse},
                                                   {form.MGButtons, form.MGHouse}};
    for (int mode = 0; mode < 4; ++mode) {
        views[mode].first->setVisible(ctx.viewMode == mode);
        views[mode].second->setVisible(ctx.viewMode == mode);
    }
    form.resize(width, height);
    const QRect s = screenArea(form);
    form.move(s.x() + s.width() / 2 - width / 2, s.y() + s.height() / 2 - height / 2);
    // The layout places the shown area and, for the video view, repaints the backdrop.
    layoutMainWindow(ctx);
}

}  // namespace brisk
