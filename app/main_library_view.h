#pragma once

#include "library/library_view.h"

namespace brisk {

struct AppContext;
struct Windows;

// The windows as the media library sees them: the library panel with its canvas, scroll bar
// and loading overlay, and the loading window.
class MainLibraryView : public LibraryView {
public:
    MainLibraryView(AppContext& ctx, Windows& windows) : ctx_(ctx), windows_(windows) {}

    int canvasWidth() override;
    void showCanvas(int height) override;
    void repaintCanvas(int left, int top, int width, int height) override;
    void showLoadingOverlay(bool shown) override;
    void showCopyProgress(int percent) override;
    void hideCopyProgress() override;
    void showMediaInformation(int index) override;

private:
    AppContext& ctx_;
    Windows& windows_;
};

// Installs the library's view and connects the panel's canvas, scroll bar and sort buttons.
void wireLibrary(AppContext& ctx, Windows& windows);

}  // namespace brisk
