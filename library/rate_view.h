#pragma once

#include <string>

namespace brisk {

enum class RateSource { Playlist, Library };

// What the rate window rates: the entry and where it is listed, the path its rating is kept
// under, the name the window shows and the rating the entry had when the window opened.
struct RateTarget {
    RateSource source = RateSource::Playlist;
    int index = -1;
    std::string entryPath;  // the entry's path as its list holds it
    std::string storePath;  // the path ratings.dat keeps the rating under
    std::string fileName;
    int rating = 0;  // 0..5
};

// What the ratings need of the windows.
class RateView {
public:
    virtual ~RateView() = default;
    // Opens the rate window for the target; a window already open takes the new target.
    virtual void showRateWindow(const RateTarget& target) = 0;
};

}  // namespace brisk
