// The guide's browser control over the web engine, built as a module of its own that the
// windows load on the guide's first opening (windows/guide_browser.h).
#include <QApplication>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "windows/guide_browser.h"

namespace brisk {

namespace {

// Reports every navigation, of the page or a frame, and lets it go ahead.
class GuidePage : public QWebEnginePage {
public:
    GuidePage(std::function<void(const QUrl&)> before, QObject* parent)
        : QWebEnginePage(parent), before_(std::move(before)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        if (before_) {
            before_(url);
        }
        return true;
    }

private:
    std::function<void(const QUrl&)> before_;
};

// Deletes its page before the view itself goes, as the web engine needs; the view goes with the
// main window, or with the browser made over it, whichever ends first.
class GuideWebView : public QWebEngineView {
public:
    GuideWebView(std::function<void(const QUrl&)> before, QWidget* parent)
        : QWebEngineView(parent), page_(new GuidePage(std::move(before), nullptr)) {
        setPage(page_);
    }
    ~GuideWebView() override { delete page_; }

private:
    GuidePage* page_;
};

class WebGuideBrowser final : public GuideBrowser {
public:
    WebGuideBrowser(QWidget* parent, GuideBrowserEvents events)
        : events_(std::move(events)), view_(new GuideWebView(events_.beforeNavigate, parent)) {
        view_->setObjectName("GuideWebView");
        QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool ok) {
            if (events_.loadFinished) {
                events_.loadFinished(ok);
            }
        });
        QObject::connect(qApp, &QApplication::focusChanged, view_, [this](QWidget*, QWidget* now) {
            if (now && (now == view_ || view_->isAncestorOf(now)) && events_.focused) {
                events_.focused();
            }
        });
    }
    ~WebGuideBrowser() override { delete view_.data(); }

    QWidget* widget() override { return view_; }
    void navigate(const QUrl& address) override { view_->load(address); }
    void stop() override { view_->stop(); }
    QUrl shownUrl() const override { return view_->url(); }
    QString title() const override { return view_->title(); }
    void pageText(std::function<void(const QString&)> done) override {
        view_->page()->toPlainText([done = std::move(done)](const QString& text) { done(text); });
    }

private:
    GuideBrowserEvents events_;
    QPointer<QWebEngineView> view_;
};

}  // namespace

}  // namespace brisk

extern "C" Q_DECL_EXPORT brisk::GuideBrowser* briskMakeGuideBrowser(
    QWidget* parent, brisk::GuideBrowserEvents events) {
    return new brisk::WebGuideBrowser(parent, std::move(events));
}
