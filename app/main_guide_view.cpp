#include "app/main_guide_view.h"

#include <QLayout>
#include <QUrl>

#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "skin/button_engine.h"

namespace brisk {

namespace {

// The web engine's widgets, once placed in the window, have Qt give a window of its own to
// every native widget below it; a native widget whose parent has none of its own (the engine's
// video panel) then brings the toolkit down. Their parents become native first.
void giveNativeParents(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        if (w->testAttribute(Qt::WA_NativeWindow) && parent && !parent->internalWinId()) {
            parent->winId();
        }
    }
}

}  // namespace

bool MainGuideView::makeBrowser() {
    if (browser_ || failed_) {
        return browser_ != nullptr;
    }
    QWidget* panel = windows_.form1->WebBrowser;
    giveNativeParents(windows_.form1);
    GuideBrowserEvents events;
    events.beforeNavigate = [this](const QUrl& address) {
        guideNavigationStarting(ctx_, address.toString(QUrl::FullyEncoded).toStdString());
    };
    events.focused = [this] { hoverButton(ctx_.skin, -1); };
    events.loadFinished = [this](bool) { ++loadsFinished_; };
    std::string error;
    browser_ =
        loadGuideBrowser(ctx_.shippedPath(kGuideModuleFile), panel, std::move(events), error);
    if (!browser_) {
        failed_ = true;
        ctx_.report("The media guide cannot be shown: " + error);
        return false;
    }
    panel->layout()->addWidget(browser_->widget());
    browser_->widget()->show();
    return true;
}

void MainGuideView::navigate(const std::string& address) {
    if (makeBrowser()) {
        browser_->navigate(QUrl(QString::fromStdString(address)));
    }
}

void MainGuideView::stop() {
    if (browser_) {
        browser_->stop();
    }
}

void wireGuide(AppContext& ctx, Windows& windows) {
    ctx.guide.startPage = guideStartPage(ctx.system.programFolder);
    ctx.guideView = std::make_unique<MainGuideView>(ctx, windows);
}

}  // namespace brisk
