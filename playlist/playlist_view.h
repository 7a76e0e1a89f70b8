#pragma once

namespace brisk {

// What the playlist's controllers need of the windows.
class PlaylistView {
public:
    virtual ~PlaylistView() = default;
};

}  // namespace brisk
