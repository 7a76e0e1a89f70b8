#pragma once

namespace brisk {

// What the playback need of the windows.
class PlaybackView {
public:
    virtual ~PlaybackView() = default;
};

}  // namespace brisk
