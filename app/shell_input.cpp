/*
 * Handles the main window's keyboard, dropped files, minimising and the notification-area icon.
 * ShellIntegration is a child of the main window that filters every event of the application. Key
 * presses inside the main window become KeyAction commands, and mouse events on the minimise
 * question's images and label drive its skin buttons and answer. minimise either shows that
 * question, while settings.minft is set, or goes straight to the tray or the taskbar.
 * answerMinimiseQuestion and the tray icon's activation complete the round trip through goToTray
 * and leaveTray.
 */
#include "app/shell_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QTimer>

#include "app/dispatcher.h"
#include "app/key_map.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "engine/playback.h"
#include "playlist/playlist_ops.h"
#include "skin/button_engine.h"
#include "skin/skin_startup.h"
#include "skin/skin_windows.h"
#include "video/full_screen.h"
#include "windows/media_info.h"
#include "windows/tform14.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

constexpr int kTipLength = 63;

}  // namespace

// Parented to the main window so it is destroyed with it; the object name is how shellIntegration
// finds it again.
ShellIntegration::ShellIntegration(AppContext& ctx, Windows& windows)
    : QObject(windows.form1), ctx_(ctx), windows_(windows) {
    setObjectName("ShellIntegration");
    qApp->installEventFilter(this);
    TForm14& q = *windows.form14;
    question_ = &q;
    yes_ = q.Image1;
    no_ = q.Image2;
    dontAsk_ = q.Label3;
    dontAskBox_ = q.CheckBox1;
    // Mouse tracking makes moves arrive without a button held, so the yes and no images can show
    // their hover state.
    for (QWidget* w : {yes_, no_}) {
        w->setMouseTracking(true);
    }
    connect(windows.form1, &TForm1::filesDropped, this, &ShellIntegration::dropFiles);
}

ShellIntegration* shellIntegration(Windows& windows) {
    // Returns null when the main window is gone or holds no such child.
    return windows.form1 ? windows.form1->findChild<ShellIntegration*>("ShellIntegration")
                         : nullptr;
}

bool ShellIntegration::eventFilter(QObject* watched, QEvent* e) {
    // Every event of the program passes here: only pointers are compared until one of ours
    // is found, since windows may be part-way through their destruction.
    if (e->type() == QEvent::KeyRelease) {
        // A release clears the remembered press, so the next press of the same key acts again even
        // if the event reuses that address.
        lastKey_ = nullptr;
    } else if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        auto* widget = qobject_cast<QWidget*>(watched);
        // A key travels up from the focus widget before its release comes; act on it once,
        // then let it go on.
        const bool passedUp = e == lastKey_ && key->key() == lastKeyCode_;
        // Only keys aimed at widgets inside the main window run commands; returning false lets
        // every key reach its widget as usual.
        if (widget && widget->window() == windows_.form1 && !passedUp) {
            lastKey_ = e;
            lastKeyCode_ = key->key();
            runKey(keyAction(key->key(), key->modifiers().testFlag(Qt::AltModifier)));
        }
        return false;
    }
    // The yes image maps to skin button 64 and the no image to 65; any other object is not a
    // button here.
    const int button = watched == yes_ ? 64 : watched == no_ ? 65 : -1;
    if (button >= 0) {
        switch (e->type()) {
            case QEvent::MouseMove:
                hoverButton(ctx_.skin, button);
                break;
            // Presses and releases are consumed, so the images do not handle them further.
            case QEvent::MouseButtonPress:
                pressButton(ctx_.skin, button);
                return true;
            case QEvent::MouseButtonRelease:
                releaseButton(ctx_.skin, button);
                // The answer is given only if the button is released over the image, so dragging
                // off it cancels.
                if (static_cast<QWidget*>(watched)->rect().contains(
                        static_cast<QMouseEvent*>(e)->position().toPoint())) {
                    answerMinimiseQuestion(button == 64);
                }
                return true;
            default:
                break;
        }
    } else if (watched == dontAsk_ && e->type() == QEvent::MouseButtonPress && dontAskBox_) {
        dontAskBox_->toggle();
        return true;
    } else if (watched == question_ && e->type() == QEvent::Hide && dontAskBox_ &&
               dontAskBox_->isChecked()) {
        // Closing the question with its box ticked stops the question for later minimising.
        ctx_.settings.minft = false;
    }
    return QObject::eventFilter(watched, e);
}

void ShellIntegration::runKey(KeyAction action) {
    AppContext& ctx = ctx_;
    Windows& w = windows_;
    switch (action) {
        case KeyAction::None:
            break;
        case KeyAction::FullScreen:
            toggleFullScreen(ctx);
            break;
        case KeyAction::PlayOrPause:
            // When Image1 is visible the key plays; otherwise it toggles pause.
            dispatchCommand(ctx, w,
                            w.form1->Image1->isVisible() ? Command::Play : Command::PauseToggle);
            break;
        case KeyAction::LeaveFullScreenOrStop:
            if (isFullScreen(ctx)) {
                leaveFullScreen(ctx);
            } else {
                dispatchCommand(ctx, w, Command::Stop);
            }
            break;
        case KeyAction::TogglePlaylistView:
            w.form1->Action2->trigger();
            break;
        case KeyAction::SeekBack:
            relativeSeek(ctx, -10);
            break;
        case KeyAction::Previous:
            dispatchCommand(ctx, w, Command::Previous);
            break;
        case KeyAction::SeekForward:
            relativeSeek(ctx, 10);
            break;
        case KeyAction::Next:
            dispatchCommand(ctx, w, Command::Next);
            break;
        case KeyAction::RemoveSelected:
            playlistRemove(ctx, w.form1->edtPlaylist->currentRow());
            break;
        case KeyAction::MediaInfo:
            showCurrentMediaInfo(ctx);
            break;
        case KeyAction::SnapshotOptions:
            dispatchCommand(ctx, w, Command::SnapshotOptions);
            break;
    }
}

void ShellIntegration::dropFiles(const QList<QUrl>& urls) {
    std::vector<std::string> paths;
    for (const QUrl& url : urls) {
        // Only local files are taken; a drop with none changes nothing.
        if (url.isLocalFile()) {
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
        }
    }
    if (paths.empty()) {
        return;
    }
    if (windows_.form1->ClearPlaylistonfileOpen1->isChecked()) {
        playlistClear(ctx_);
    }
    // Gives the first dropped file's index: with three entries and no clearing, first is 3; after
    // clearing it is 0.
    const int first = static_cast<int>(ctx_.playlist.entries.size());
    for (const std::string& p : paths) {
        playlistAdd(ctx_, p);
    }
    refreshWithEditor(ctx_);
    if (ctx_.viewMode != ViewPlaylist) {
        windows_.form1->Action2->trigger();
    }
    // Played once the drop has been fully handled.
    QTimer::singleShot(0, this, [this, first] {
        // The size check skips playing if nothing was added or the playlist has shrunk below that
        // index before the timer fires.
        if (first < static_cast<int>(ctx_.playlist.entries.size())) {
            playIndex(ctx_, first);
        }
    });
}

void ShellIntegration::minimise() {
    TForm1& m = *windows_.form1;
    // While minft is set, the question window is shown instead of minimising; the answer comes
    // through the event filter.
    if (ctx_.settings.minft) {
        TForm14& q = *windows_.form14;
        const QRect s = screenArea(m);
        dressSecondaryWindow(ctx_, q, q.Image, "bg6.png", {q.Label1, q.Label2, q.Label3}, "p1text",
                             q.Image3, "xtr2.png");
        // Centred on the main window's screen area, 40 pixels above the middle.
        q.move(s.x() + s.width() / 2 - q.width() / 2, s.y() + s.height() / 2 - q.height() / 2 - 40);
        q.show();
        paintButton(ctx_.skin, 64);
        paintButton(ctx_.skin, 65);
        return;
    }
    if (m.MinimizeToSystemTray1->isChecked() && QSystemTrayIcon::isSystemTrayAvailable()) {
        goToTray();
    } else {
        m.showMinimized();
    }
}

void ShellIntegration::answerMinimiseQuestion(bool yes) {
    TForm1& m = *windows_.form1;
    // trigger toggles the item, so it is fired only when its check differs from the answer.
    if (m.MinimizeToSystemTray1->isChecked() != yes) {
        m.MinimizeToSystemTray1->trigger();
    }
    // Closing hides the question, which the event filter uses to apply the don't-ask box.
    windows_.form14->close();
    if (yes && QSystemTrayIcon::isSystemTrayAvailable()) {
        goToTray();
    } else {
        m.showMinimized();
    }
}

void ShellIntegration::goToTray() {
    // Only one icon exists at a time; a second call while in the tray does nothing.
    if (tray_) {
        return;
    }
    TForm1& m = *windows_.form1;
    tray_ = new QSystemTrayIcon(
        QIcon(QString::fromStdString(ctx_.shippedPath("bin/res/icon_48x48.png"))), this);
    setTrayTip(m.windowTitle());
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A click or a context-menu request both bring the window back.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context) {
                    leaveTray();
                }
            });
    tray_->show();
    m.hide();  // no taskbar button while in the notification area
}

void ShellIntegration::leaveTray() {
    if (!tray_) {
        return;
    }
    TForm1& m = *windows_.form1;
    m.showNormal();
    m.raise();
    m.activateWindow();
    tray_->hide();
    // deleteLater, because leaveTray runs from the icon's own activated signal. Resetting the
    // pointer lets goToTray build a fresh icon.
    tray_->deleteLater();
    tray_ = nullptr;
}

void ShellIntegration::setTrayTip(const QString& title) {
    if (tray_) {
        // The tooltip is cut to its first 63 characters; with no icon, nothing happens.
        tray_->setToolTip(title.left(kTipLength));
    }
}

}  // namespace brisk
