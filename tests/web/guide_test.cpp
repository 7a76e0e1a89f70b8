#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <filesystem>
#include <map>

#include "app/main_guide_view.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"
#include "windows/guide.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;

// Pages on loopback, made at each request:
//   /page/NAME  titled NAME once drawn, one link over the whole page to `next`
//   /frame      a page holding /page/inner in a frame
//   /loops      five frames, each going on by itself from /loop/F/1 to /loop/F/200 (a
//               browser lets a frame start no more than some 200 navigations in ten seconds),
//               and a frame at /redirect/1, which redirects to the next number without end
//   /hang       never answered
// Paths route without regard to case. Nothing is cached.
class PageServer {
public:
    PageServer() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
    }

    QString url(const QString& path) const {
        return QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

    QString next;                    // where the pages' link goes
    std::vector<QString> requested;  // page paths in order
    bool hangingClosed = false;      // the client dropped the unanswered request

    int count(const QString& path) const {
        return static_cast<int>(std::count(requested.begin(), requested.end(), path));
    }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { readRequest(socket); });
        }
    }

    void readRequest(QTcpSocket* socket) {
        QByteArray& pending = buffers_[socket];
        pending += socket->readAll();
        if (!pending.contains("\r\n\r\n")) {
            return;
        }
        const QString path = QString::fromLatin1(pending.split(' ').value(1));
        buffers_.erase(socket);
        const QString route = path.toLower();
        if (route == "/favicon.ico") {
            answer(socket, "404 Not Found", "");
            return;
        }
        requested.push_back(path);
        if (route == "/hang") {
            QObject::connect(socket, &QTcpSocket::disconnected, [this] { hangingClosed = true; });
            return;
        }
        QString body;
        if (route.startsWith("/page/")) {
            // Titled once two frames are drawn: a browser takes no clicks on a page before it
            // has drawn it.
            body = QString(
                       "<title>drawing</title><a href=\"%2\" style=\"position:fixed;inset:0\">"
                       "go</a><script>requestAnimationFrame(() => requestAnimationFrame(() => "
                       "{ document.title = '%1'; }));</script>")
                       .arg(path.mid(6), next);
        } else if (route == "/frame") {
            body = "<title>frame</title><iframe src=\"/page/inner\"></iframe>";
        } else if (route == "/loops") {
            body = "<title>loops</title>";
            for (int frame = 1; frame <= 5; ++frame) {
                body += QString("<iframe src=\"/loop/%1/1\"></iframe>").arg(frame);
            }
            body += "<iframe src=\"/redirect/1\"></iframe>";
        } else if (route.startsWith("/loop/")) {
            const QStringList parts = path.split('/');  // "", "loop", frame, step
            const int step = parts.value(3).toInt();
            if (step < 200) {
                body = QString("<script>location.replace('/loop/%1/%2')</script>")
                           .arg(parts.value(2))
                           .arg(step + 1);
            }
        } else if (route.startsWith("/redirect/")) {
            const QByteArray to = "/redirect/" + QByteArray::number(path.mid(10).toInt() + 1);
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + to +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        answer(socket, "200 OK", body.toUtf8());
    }

    static void answer(QTcpSocket* socket, const char* status, const QByteArray& body) {
        socket->write(QByteArray("HTTP/1.1 ") + status +
                      "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                      "Connection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

// A web page may take long to show on a loaded machine, the first one most.
constexpr int kPageBound = 120000;

bool webEngineLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

class GuideTest : public test::PlayerTest {
protected:
    GuideTest() {
        fs::copy_file(BRISK_BUILD_DIR "/brisk-guide-browser.so", dir.path() + kGuideModuleFile);
    }

    // The player shown, its guide starting at `startPage`.
    void startWith(const QString& startPage) {
        startPlayer();
        ctx->guide.startPage = startPage.toStdString();
    }

    GuideBrowser* browser() const { return view().browser(); }
    ButtonLabel* button(const char* name) const {
        return windows.form1->findChild<ButtonLabel*>(name);
    }
    MainGuideView& view() const { return *static_cast<MainGuideView*>(ctx->guideView.get()); }
    bool showsTitle(const QString& title) const { return browser() && browser()->title() == title; }
    // Runs `act`, then waits for a load to finish with the page titled `title` shown.
    void actAndWait(const std::function<void()>& act, const QString& title) {
        const int loads = view().loadsFinished();
        act();
        ASSERT_TRUE(test::waitFor(
            [&] { return view().loadsFinished() > loads && showsTitle(title); }, kPageBound))
            << title.toStdString();
    }
    // Clicks the page, which is one link, and waits for the page it leads to, which itself
    // links to `itsLink`.
    void followLink(const QString& title, const QString& itsLink = {}) {
        server.next = itsLink;
        actAndWait([&] { test::clickOn(browser()->widget()); }, title);
    }
    void clickAndWait(const char* name, const QString& title) {
        actAndWait([&] { test::clickOn(button(name)); }, title);
    }
    void openGuide(const QString& title) {
        actAndWait([&] { test::clickOn(windows.form1->Image57); }, title);
    }
    std::vector<std::string> history(std::initializer_list<const char*> paths) const {
        std::vector<std::string> urls;
        for (const char* p : paths) {
            urls.push_back(server.url(p).toStdString());
        }
        return urls;
    }

    PageServer server;
};

TEST_F(GuideTest, OpensOnTheFirstClickOnlyAndLoadsTheWebEngineThen) {
    const bool loadedBefore = webEngineLoaded();
    startWith(server.url("/page/A"));
    // Run on its own (as CTest runs each test), the process has no web engine until the guide
    // opens.
    if (!loadedBefore) {
        EXPECT_FALSE(webEngineLoaded());
    }
    EXPECT_EQ(browser(), nullptr);

    server.next = "/page/B";
    openGuide("A");
    EXPECT_EQ(ctx->viewMode, ViewGuide);
    EXPECT_TRUE(webEngineLoaded());
    EXPECT_TRUE(windows.form1->MGHouse->isVisible());
    EXPECT_TRUE(windows.form1->MGButtons->isVisible());
    EXPECT_EQ(browser()->widget()->size(), windows.form1->MGHouse->size());

    followLink("B", "/page/C");
    test::clickOn(windows.form1->Image57);
    EXPECT_EQ(ctx->viewMode, ViewNone);
    EXPECT_FALSE(windows.form1->MGHouse->isVisible());
    test::clickOn(windows.form1->Image57);
    EXPECT_EQ(ctx->viewMode, ViewGuide);
    // The second opening asks for nothing: B still shows, and its link leads on.
    followLink("C");
    EXPECT_EQ(server.requested, (std::vector<QString>{"/page/A", "/page/B", "/page/C"}));
}

TEST_F(GuideTest, BackForwardAndRefreshNavigateThroughTheHistory) {
    startWith(server.url("/page/A"));
    server.next = "/page/B";
    openGuide("A");
    followLink("B", "/page/C");
    followLink("C");
    EXPECT_EQ(ctx->guide.history.entries, history({"/page/A", "/page/B", "/page/C"}));
    EXPECT_EQ(ctx->guide.history.position, 2);

    server.next = "/page/D";
    clickAndWait("Image68", "B");  // back
    EXPECT_EQ(ctx->guide.history.position, 1);
    followLink("D");
    EXPECT_EQ(ctx->guide.history.entries, history({"/page/A", "/page/B", "/page/D"}));
    EXPECT_EQ(ctx->guide.history.position, 2);

    clickAndWait("Image68", "B");
    clickAndWait("Image68", "A");
    EXPECT_EQ(ctx->guide.history.position, 0);
    server.next = "/PAGE/a";
    clickAndWait("Image69", "B");  // forward
    EXPECT_EQ(ctx->guide.history.position, 1);

    // A link to A in other letters only moves the position.
    followLink("a");
    EXPECT_EQ(ctx->guide.history.entries, history({"/page/A", "/page/B", "/page/D"}));
    EXPECT_EQ(ctx->guide.history.position, 0);

    // Refresh asks again for B, the last address the program asked for, not the page shown.
    const int bRequests = server.count("/page/B");
    clickAndWait("Image70", "B");
    EXPECT_EQ(server.count("/page/B"), bRequests + 1);
    EXPECT_EQ(ctx->guide.history.position, 1);
}

TEST_F(GuideTest, FramesAreRecordedToo) {
    startWith(server.url("/frame"));
    test::clickOn(windows.form1->Image57);
    const std::string inner = server.url("/page/inner").toStdString();
    ASSERT_TRUE(test::waitFor(
        [&] {
            const auto& e = ctx->guide.history.entries;
            return std::find(e.begin(), e.end(), inner) != e.end();
        },
        kPageBound));
    EXPECT_EQ(ctx->guide.history.entries.front(), server.url("/frame").toStdString());
}

TEST_F(GuideTest, StopEndsALoadThatGetsNoAnswer) {
    startWith(server.url("/hang"));
    test::clickOn(windows.form1->Image57);
    ASSERT_TRUE(test::waitFor([&] { return server.count("/hang") == 1; }, kPageBound));
    test::clickOn(button("Image71"));
    EXPECT_TRUE(test::waitFor([&] { return server.hangingClosed; }, kPageBound));
}

TEST_F(GuideTest, APageThatFailsShowsTheBrowsersErrorPage) {
    QString closed;
    {
        QTcpServer gone;
        ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
        closed = QString("http://127.0.0.1:%1/").arg(gone.serverPort());
    }
    startWith(closed);
    test::clickOn(windows.form1->Image57);
    // Asked again and again until it comes; answers still on their way when the page goes
    // arrive then, so they write to a text that lives as long as they do.
    auto text = std::make_shared<QString>();
    ASSERT_TRUE(test::waitFor(
        [&] {
            if (browser()) {
                browser()->pageText([text](const QString& t) { *text = t; });
            }
            return text->contains("ERR_CONNECTION_REFUSED");
        },
        kPageBound));
    EXPECT_EQ(browser()->shownUrl().toString(), closed);
}

TEST_F(GuideTest, AThousandNavigationsAndARedirectLoopLeaveTheHistoryBounded) {
    startWith(server.url("/loops"));
    openGuide("loops");
    auto framesDone = [&] {
        for (int frame = 1; frame <= 5; ++frame) {
            if (server.count(QString("/loop/%1/200").arg(frame)) != 1) {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(test::waitFor(framesDone, kPageBound));
    // The browser gives up on the redirects after some twenty.
    ASSERT_TRUE(test::waitFor([&] { return server.count("/redirect/20") == 1; }, kPageBound));
    const auto& history = ctx->guide.history;
    EXPECT_EQ(history.entries.size(), kGuideHistoryLimit);
    EXPECT_EQ(history.position, static_cast<int>(kGuideHistoryLimit) - 1);
    // The window still answers a click at once.
    test::clickOn(windows.form1->Image57);
    EXPECT_EQ(ctx->viewMode, ViewNone);
}

TEST_F(GuideTest, TheShippedPageShowsOffline) {
    fs::copy(BRISK_SOURCE_DIR "/data/guide", dir.path() + "bin/guide");
    const std::string start = guideStartPage(dir.path());
    EXPECT_EQ(start.rfind("file://", 0), 0u) << start;
    startWith(QString::fromStdString(start));
    openGuide("Brisk Player Media Guide");
    // Without the page the guide goes to the site.
    EXPECT_EQ(guideStartPage(dir.path() + "elsewhere/"), kGuideSitePage);
}

}  // namespace
}  // namespace brisk
