/*
 * Decodes a list of skin pictures on a std::async worker, checking only their role limits. take
 * hands each one out at most once and charges it to the caller's budget there. Any path the worker
 * did not deliver, or could not fit, falls back to a normal budgeted load.
 */
#include "skin/skin_prefetch.h"

#include <exception>
#include <utility>

namespace brisk {

SkinPrefetch::SkinPrefetch(std::vector<std::string> paths) {
    try {
        // When std::async throws, pending_ stays invalid and take loads everything directly.
        pending_ = std::async(std::launch::async, [paths = std::move(paths)] {
            std::map<std::string, SkinImage> pictures;
            for (const std::string& path : paths) {
                pictures.try_emplace(path, loadSkinImage(path));
            }
            return pictures;
        });
    } catch (const std::exception&) {
        // No worker: every picture is loaded when it is taken.
    }
}

SkinPrefetch::~SkinPrefetch() {
    if (pending_.valid()) {
        pending_.wait();
    }
}

SkinImage SkinPrefetch::take(const std::string& path, SkinBudget& budget) {
    if (pending_.valid()) {
        try {
            // get() can be called once and leaves the future invalid, so the map is collected on
            // the first take only. A worker exception empties it, and every picture is then loaded
            // afresh.
            decoded_ = pending_.get();
        } catch (const std::exception&) {
            decoded_.clear();
        }
    }
    auto it = decoded_.find(path);
    if (it == decoded_.end()) {
        return loadSkinImage(path, budget);
    }
    SkinImage picture = std::move(it->second);
    decoded_.erase(it);
    const int width = picture.bitmap.width();
    const int height = picture.bitmap.height();
    // The worker loaded without a budget, so the budget is checked here against the finished
    // picture's size.
    if (!picture.ok() || !skinBudgetRefusal(budget, path, width, height).empty()) {
        return loadSkinImage(path, budget);
    }
    budget.pixels[path] = static_cast<long long>(width) * height;
    return picture;
}

}  // namespace brisk
