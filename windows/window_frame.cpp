#include "windows/window_frame.h"

#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "platform/x11_window.h"

namespace brisk {

namespace {

// Watches a window for its first paint, then hands `then` to the event loop, which runs it
// after the paint.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

    void fire() {
        if (!then_) {
            return;
        }
        QTimer::singleShot(0, parent(), std::exchange(then_, nullptr));
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            fire();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void afterFirstPaint(QWidget& window, int boundMs, std::function<void()> then) {
    auto* watch = new FirstPaintWatch(window, std::move(then));
    QTimer::singleShot(boundMs, watch, [watch] { watch->fire(); });
}

QFont mainWindowFont() {
    return QFont(QStringLiteral("Arial"));
}

QRect screenArea(const QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

void setStaysOnTop(QWidget& window, bool on) {
    Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on) {
        return;
    }
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // The widget keeps the flag for whoever asks; the native window is left as it is.
    window.overrideWindowFlags(flags);
    if (window.testAttribute(Qt::WA_WState_Created)) {
        setKeepAbove(static_cast<unsigned long>(window.winId()), on);
    }
    if (on && window.isVisible()) {
        window.raise();  // without a window manager nothing else keeps it on top
    }
}

void setFillsScreen(QWidget& window, bool on) {
    if (window.testAttribute(Qt::WA_WState_Created)) {
        setFullScreenState(static_cast<unsigned long>(window.winId()), on);
    }
    // Qt learns the state the window manager gave the window and would ask for it again at the
    // next show.
    const Qt::WindowStates states = window.windowState();
    if (!on && states.testFlag(Qt::WindowFullScreen)) {
        window.setWindowState(states & ~Qt::WindowFullScreen);
    }
}

void setUpSkinnedWindow(QWidget* window, const QString& objectName, int w, int h) {
    window->setObjectName(objectName);
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window->resize(w, h);
    // Until a skin is drawn the window shows a plain dark background.
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor(0x20, 0x24, 0x2c));
    pal.setColor(QPalette::WindowText, QColor(0xe8, 0xec, 0xf2));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

void setUpDialogWindow(QWidget* window, const QString& objectName, const QString& caption, int w,
                       int h, bool stayOnTop) {
    window->setObjectName(objectName);
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
    if (stayOnTop) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    window->setWindowFlags(flags);
    window->setWindowTitle(caption);
    window->setFixedSize(w, h);
}

}  // namespace brisk
