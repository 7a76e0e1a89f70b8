#include "video/full_screen.h"

#include "app/context.h"
#include "app/windows.h"

namespace brisk {

bool isFullScreen(const AppContext& ctx) {
    return ctx.fullScreen;
}
void leaveFullScreen(AppContext& ctx, Windows&) {
    ctx.fullScreen = false;
}
void refreshFullScreenLayout(AppContext&, Windows&) {}
void toggleFullScreen(AppContext&, Windows&) {}

}  // namespace brisk
