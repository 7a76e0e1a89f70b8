#include "video/still_picture.h"

#include "app/context.h"
#include "app/windows.h"
#include "platform/ini.h"

namespace brisk {

bool isStillPictureFile(const std::string& path) {
    std::size_t dot = path.rfind('.');
    std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return false;
    }
    std::string ext = lowerAscii(std::string_view(path).substr(dot));
    return ext == ".bmp" || ext == ".jpg" || ext == ".gif" || ext == ".png";
}

// Drawn by the video view; until then only the state follows.
void showStillPicture(AppContext& ctx, Windows&, const std::string&) {
    ctx.playback.stillPicture = true;
}

}  // namespace brisk
