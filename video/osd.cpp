#include "video/osd.h"

#include "app/context.h"
#include "app/windows.h"

namespace brisk {

// The on-screen display draws it with full screen; until then the text is only kept.
void showOsdMessage(AppContext& ctx, Windows&, const std::string& text) {
    ctx.lastOsdMessage = text;
}

}  // namespace brisk
