#pragma once

namespace brisk {

// Asks the window manager to keep a top-level window above others, or not. Qt's own way, a
// change of the widget's stay-on-top flag, rebuilds the X window and destroys every native
// child with it, among them the window the engine draws into. Does nothing off X11.
void setKeepAbove(unsigned long windowId, bool on);
// Asks the window manager to let a top-level window fill its screen, or not. Qt's own window
// state is left alone: while the window is hidden Qt would only send a message the window
// manager ignores, and at the next show it would keep the state the window had.
void setFullScreenState(unsigned long windowId, bool on);

}  // namespace brisk
