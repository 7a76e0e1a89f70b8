#pragma once

namespace brisk {

enum class KeyAction {
    None,
    FullScreen,
    PlayOrPause,
    LeaveFullScreenOrStop,
    TogglePlaylistView,
    SeekBack,
    Previous,
    SeekForward,
    Next,
    RemoveSelected,
    MediaInfo,
    SnapshotOptions,
};

// What a key does on the main window: only the Alt modifier counts, and with it only Enter.
KeyAction keyAction(int qtKey, bool alt);

}  // namespace brisk
