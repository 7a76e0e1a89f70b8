#include "windows/guide_browser.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QWidget>

// The toolkit's own, exported for the web engine.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace brisk {

namespace {

// The web engine draws through a context shared with the toolkit's, which the toolkit makes at
// start-up only when asked before the application starts, at a cost in time and memory to
// every run that never opens the guide. Made here instead, before the engine is loaded.
void shareContexts() {
    if (QOpenGLContext::globalShareContext() == nullptr) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        auto* shared = new QOpenGLContext(QCoreApplication::instance());
        shared->create();
        qt_gl_set_global_share_context(shared);
    }
}

}  // namespace

std::unique_ptr<GuideBrowser> loadGuideBrowser(const std::string& path, QWidget* parent,
                                               GuideBrowserEvents events, std::string& error) {
    // Read when the web engine starts, which is in the first browser made below.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    shareContexts();
    QLibrary module(QString::fromStdString(path));
    auto make = reinterpret_cast<MakeGuideBrowser>(module.resolve(kGuideModuleEntry));
    if (!make) {
        error = module.errorString().toStdString();
        return nullptr;
    }
    return std::unique_ptr<GuideBrowser>(make(parent, std::move(events)));
}

}  // namespace brisk
