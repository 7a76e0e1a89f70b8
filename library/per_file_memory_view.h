#pragma once

namespace brisk {

// Which groups the preferences remember for each file besides its bookmarks.
struct RememberChoices {
    bool volume = false;
    bool colours = false;
    bool equalizer = false;
};

// What the per-file memory needs of the windows.
class PerFileMemoryView {
public:
    virtual ~PerFileMemoryView() = default;
    virtual RememberChoices rememberChoices() = 0;
};

}  // namespace brisk
