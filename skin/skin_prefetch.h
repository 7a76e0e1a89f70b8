#pragma once

#include <future>
#include <map>
#include <string>
#include <vector>

#include "skin/skin_files.h"

namespace brisk {

// Skin pictures decoded on a worker thread while the program gets on with other work.
class SkinPrefetch {
public:
    // Starts decoding the pictures at the paths as loadSkinImage(path) does, in that order.
    explicit SkinPrefetch(std::vector<std::string> paths);
    ~SkinPrefetch();  // waits for the worker
    SkinPrefetch(const SkinPrefetch&) = delete;
    SkinPrefetch& operator=(const SkinPrefetch&) = delete;

    // The picture decoded from path, counted in the budget as if it were loaded now. A path not
    // asked for or already taken, or a picture that failed or does not fit the budget, is loaded
    // afresh, which gives the error a plain load gives.
    SkinImage take(const std::string& path, SkinBudget& budget);

private:
    std::future<std::map<std::string, SkinImage>> pending_;
    std::map<std::string, SkinImage> decoded_;
};

}  // namespace brisk
