#include "video/view_mode.h"

#include "app/context.h"
#include "app/tform1.h"

namespace brisk {

void applyViewMode(AppContext& ctx, TForm1& form) {
    if (ctx.viewMode == ViewNone && !ctx.playing) {
        form.resize(ctx.idleWidth, ctx.idleHeight);
    }
}

}  // namespace brisk
