#pragma once

#include <memory>

#include "windows/guide.h"
#include "windows/guide_browser.h"

namespace brisk {

struct AppContext;
struct Windows;

// The guide's browser in the main window's WebBrowser panel, made by its first navigation.
class MainGuideView : public GuideView {
public:
    MainGuideView(AppContext& ctx, Windows& windows) : ctx_(ctx), windows_(windows) {}

    void navigate(const std::string& address) override;
    void stop() override;

    // The browser once made, else nullptr; the loads it has ended, shown or failed.
    GuideBrowser* browser() const { return browser_.get(); }
    int loadsFinished() const { return loadsFinished_; }

private:
    bool makeBrowser();

    AppContext& ctx_;
    Windows& windows_;
    std::unique_ptr<GuideBrowser> browser_;
    bool failed_ = false;  // the module could not be loaded; said once
    int loadsFinished_ = 0;
};

// Installs the view and connects buttons 70-73 and the guide's start page.
void wireGuide(AppContext& ctx, Windows& windows);

}  // namespace brisk
