/*
 * Maps a Qt key code and the Alt state to one main-window action. Return and Enter count as the
 * same key: with Alt it means full screen, without Alt it means play or pause. Any other key with
 * Alt gives None, so Alt+Space does nothing, and keys missing from the switch also give None.
 */
#include "app/key_map.h"

#include <Qt>

namespace brisk {

KeyAction keyAction(int key, bool alt) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (alt) {
        return enter ? KeyAction::FullScreen : KeyAction::None;
    }
    if (enter) {
        return KeyAction::PlayOrPause;
    }
    switch (key) {
        case Qt::Key_Escape:
            return KeyAction::LeaveFullScreenOrStop;
        case Qt::Key_Space:
            return KeyAction::TogglePlaylistView;
        case Qt::Key_Left:
            return KeyAction::SeekBack;
        case Qt::Key_Up:
            return KeyAction::Previous;
        case Qt::Key_Right:
            return KeyAction::SeekForward;
        case Qt::Key_Down:
            return KeyAction::Next;
        case Qt::Key_Delete:
            return KeyAction::RemoveSelected;
        case Qt::Key_M:
            return KeyAction::MediaInfo;
        case Qt::Key_S:
            return KeyAction::SnapshotOptions;
        default:
            return KeyAction::None;
    }
}

}  // namespace brisk
