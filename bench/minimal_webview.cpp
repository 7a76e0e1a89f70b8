// The floor of the guide benchmark: a bare Qt program that shows one web view with a page.
// Prints the time from making the view to the end of the page's load and the memory before
// and after, as the player side does (guide_bench.cpp).
#include <unistd.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "bench/bench_support.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PAGE\n", argv[0]);
        return 2;
    }
    // As the player does: the web engine's sandbox cannot start as root.
    if (::geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(480, 400);
    auto* fill = new QVBoxLayout(&window);
    fill->setContentsMargins(0, 0, 0, 0);
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QApplication::processEvents();
    const long before = brisk::bench::processTreePssKiB();
    const auto start = brisk::bench::Clock::now();
    auto* view = new QWebEngineView(&window);
    fill->addWidget(view);
    bool ok = false;
    QObject::connect(view, &QWebEngineView::loadFinished, [&](bool done) {
        ok = done;
        QApplication::quit();
    });
    view->load(QUrl::fromUserInput(QString::fromLocal8Bit(argv[1])));
    QApplication::exec();
    const double ms = brisk::bench::msSince(start);
    std::printf("open_ms %.1f before_kib %ld after_kib %ld ok %d\n", ms, before,
                brisk::bench::processTreePssKiB(), ok ? 1 : 0);
    delete view;
    return ok ? 0 : 1;
}
