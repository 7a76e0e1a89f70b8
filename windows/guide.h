#pragma once

#include <string>

#include "windows/guide_history.h"

namespace brisk {

struct AppContext;

// The guide's address on the product's site, and the page shipped in the program folder that
// shows instead while the site has no guide.
inline constexpr const char* kGuideSitePage = "https://brisk-player.example/zozedezuzev/marquee/";
inline constexpr const char* kGuideLocalPage = "bin/guide/index.html";

// What the guide needs of the windows: the browser control.
class GuideView {
public:
    virtual ~GuideView() = default;
    virtual void navigate(const std::string& address) = 0;
    virtual void stop() = 0;
};

struct GuideState {
    GuideHistory history;
    std::string address;    // the last address the program asked the browser to show
    bool loaded = false;    // the start page has been asked for in this run
    std::string startPage;  // set when the windows are wired
};

// The shipped page as a file address when the program folder holds it, else the site's page.
std::string guideStartPage(const std::string& programFolder);

// Shows or hides the guide view; its first opening in a run asks for the start page.
void toggleGuideView(AppContext& ctx);
// Buttons 70-73: back and forward through the guide's own history, the last address asked for
// again, and stop.
void guideBack(AppContext& ctx);
void guideForward(AppContext& ctx);
void guideRefresh(AppContext& ctx);
void guideStop(AppContext& ctx);
// The browser is about to show an address, in the page or one of its frames.
void guideNavigationStarting(AppContext& ctx, const std::string& address);

}  // namespace brisk
