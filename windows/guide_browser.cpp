#include "windows/guide_browser.h"

#include <unistd.h>

#include <QLibrary>
#include <QWidget>

namespace brisk {

std::unique_ptr<GuideBrowser> loadGuideBrowser(const std::string& path, QWidget* parent,
                                               GuideBrowserEvents events, std::string& error) {
    // Read when the web engine starts, which is in the first browser made below.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QLibrary module(QString::fromStdString(path));
    auto make = reinterpret_cast<MakeGuideBrowser>(module.resolve(kGuideModuleEntry));
    if (!make) {
        error = module.errorString().toStdString();
        return nullptr;
    }
    return std::unique_ptr<GuideBrowser>(make(parent, std::move(events)));
}

}  // namespace brisk
