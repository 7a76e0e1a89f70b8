#pragma once

namespace brisk {

// What the media library's controller needs of the windows. Canvas coordinates are those of
// the whole laid-out library; the view shows the band its scroll bar points at.
class LibraryView {
public:
    virtual ~LibraryView() = default;

    // Width of the canvas's control: the panel less its scroll bar.
    virtual int canvasWidth() = 0;
    // The canvas after a layout: its height (the scroll range follows) and all of it repainted.
    virtual void showCanvas(int height) = 0;
    // Repaints a rectangle of the canvas where it is in view.
    virtual void repaintCanvas(int left, int top, int width, int height) = 0;
    // The loading overlay over the panel, painted at once; hidden again after the layout.
    virtual void showLoadingOverlay(bool shown) = 0;

    // The loading window while a file is copied into the library, with the copied part.
    virtual void showCopyProgress(int percent) = 0;
    virtual void hideCopyProgress() = 0;

    // The media information window for the item at this index.
    virtual void showMediaInformation(int index) = 0;
};

}  // namespace brisk
