#pragma once

#include <string>

namespace brisk {

struct AppContext;

// Image files are shown without the engine.
bool isStillPictureFile(const std::string& path);
void showStillPicture(AppContext& ctx, const std::string& path);

}  // namespace brisk
