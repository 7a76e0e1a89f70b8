#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace brisk {

// What the guide's browser reports: every navigation it starts (frames included) before it
// goes ahead, the focus entering it, and the end of each load.
struct GuideBrowserEvents {
    std::function<void(const QUrl&)> beforeNavigate;
    std::function<void()> focused;
    std::function<void(bool ok)> loadFinished;
};

// The browser control of the guide view. It lives in a module of its own, loaded the first time
// the guide opens, so that a run that never opens the guide never loads the web engine.
class GuideBrowser {
public:
    virtual ~GuideBrowser() = default;
    virtual QWidget* widget() = 0;
    virtual void navigate(const QUrl& address) = 0;
    virtual void stop() = 0;
    // What the browser shows: its address, its title and, handed over later, its text (empty
    // when the browser goes first).
    virtual QUrl shownUrl() const = 0;
    virtual QString title() const = 0;
    virtual void pageText(std::function<void(const QString&)> done) = 0;
};

// The module's file name in the program folder and the function it exports.
inline constexpr const char* kGuideModuleFile = "brisk-guide-browser.so";
inline constexpr const char* kGuideModuleEntry = "briskMakeGuideBrowser";
using MakeGuideBrowser = GuideBrowser* (*)(QWidget* parent, GuideBrowserEvents events);

// Loads the module from `path` and makes a browser in `parent`; nullptr with `error` set when the
// module cannot be loaded. Run as root, the web engine's sandbox is turned off first, as it
// cannot start there.
std::unique_ptr<GuideBrowser> loadGuideBrowser(const std::string& path, QWidget* parent,
                                               GuideBrowserEvents events, std::string& error);

}  // namespace brisk
