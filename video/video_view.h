#pragma once

namespace brisk {

// What the video controllers need of the windows.
class VideoView {
public:
    virtual ~VideoView() = default;
};

}  // namespace brisk
