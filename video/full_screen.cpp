#include "video/full_screen.h"

#include <QPixmap>

#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "skin/button_engine.h"
#include "skin/skin_startup.h"
#include "video/full_screen_layout.h"
#include "video/video_display.h"
#include "video/view_mode.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

constexpr int kBarTicks = 6;
constexpr int kIgnoredMoves = 2;

void setPointerShown(TForm1& form, bool shown) {
    const QCursor cursor = shown ? QCursor(Qt::ArrowCursor) : QCursor(Qt::BlankCursor);
    form.VImage->setCursor(cursor);
    form.VideoPanel->setCursor(cursor);
    form.DImage->setCursor(cursor);
}

QList<QWidget*> barButtons(TForm1& form) {
    QList<QWidget*> out;
    for (const char* name :
         {"Image47", "Image48", "Image49", "Image50", "Image51", "Image52", "Image53"}) {
        out.push_back(form.findChild<QWidget*>(name));
    }
    return out;
}

void showBlack(AppContext& ctx, TForm1& form) {
    ctx.fullScreenBlack.resize(form.VHouse->width(), form.VHouse->height());
    if (!ctx.fullScreenBlack.empty()) {
        form.VImage->setPixmap(QPixmap::fromImage(ctx.fullScreenBlack.view()));
    }
}

}  // namespace

bool isFullScreen(const AppContext& ctx) {
    return ctx.fullScreen;
}

void toggleFullScreen(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    TForm1& form = *windows.form1;
    form.hide();
    if (ctx.fullScreen) {
        ctx.fullScreen = false;
        setLatch(ctx.skin, 4, false);
        form.Timerf->stop();
        ctx.fullScreenTicks = 0;
        setPointerShown(form, true);
        setMainWindowRegion(form, 16);
        form.VHouse->hide();
        setStaysOnTop(form, false);
        setFillsScreen(form, false);
        refreshFullScreenLayout(ctx);  // hides the bar
        applyViewMode(ctx, form);
        composeMainBackground(ctx);
    } else {
        ctx.fullScreen = true;
        setLatch(ctx.skin, 4, true);
        setStaysOnTop(form, true);
        setFillsScreen(form, true);
        setPointerShown(form, false);
        setMainWindowRegion(form, 0);
        const QRect s = screenArea(form);
        form.setGeometry(s.x() - 1, s.y() - 1, s.width() + 2, s.height() + 2);
        form.VHouse->setGeometry(0, 0, form.width(), form.height());
        form.VImage->setGeometry(form.VHouse->rect());
        showBlack(ctx, form);
        form.VHouse->show();
        form.VHouse->raise();
        fitVideoSurface(ctx, form);
    }
    form.show();
}

void leaveFullScreen(AppContext& ctx) {
    if (ctx.fullScreen) {
        toggleFullScreen(ctx);
    }
}

void refreshFullScreenLayout(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    TForm1& form = *windows.form1;
    QList<QWidget*> buttons = barButtons(form);
    std::array<int, 7> widths{};
    for (int i = 0; i < 7; ++i) {
        widths[static_cast<std::size_t>(i)] = buttons[i] ? buttons[i]->width() : 0;
    }
    FullScreenBar bar = layoutFullScreenBar(form.VHouse->width(), form.VHouse->height(), widths,
                                            form.Image55->width());
    const bool shown = ctx.fullScreen && form.Timerf->isActive();
    for (int i = 0; i < 7; ++i) {
        if (!buttons[i]) {
            continue;
        }
        buttons[i]->move(bar.buttonLefts[static_cast<std::size_t>(i)], bar.buttonsTop);
        bool visible = shown;
        if (i == 3) {
            visible = shown && ctx.playback.playing && !ctx.playback.paused;
        }
        buttons[i]->setVisible(visible);
        buttons[i]->raise();
    }
    form.Image55->move(bar.seekLeft, bar.slidersTop);
    form.Image54->move(bar.volumeLeft, bar.slidersTop);
    form.Image55->setVisible(shown);
    form.Image54->setVisible(shown);
    form.Image55->raise();
    form.Image54->raise();
    fitVideoSurface(ctx, form);
}

void wakeFullScreenControls(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    if (!ctx.fullScreen) {
        return;
    }
    hoverButton(ctx.skin, -1);
    if (!windows.form1->Timerf->isActive()) {
        windows.form1->Timerf->start(1000);
    }
    setPointerShown(*windows.form1, true);
    refreshFullScreenLayout(ctx);
}

void videoSurfaceMoved(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    hoverButton(ctx.skin, -1);
    if (ctx.ignoredMoves < kIgnoredMoves) {
        ++ctx.ignoredMoves;
        return;
    }
    if (!ctx.fullScreen) {
        return;
    }
    ctx.fullScreenTicks = 0;
    if (!windows.form1->Timerf->isActive()) {
        windows.form1->Timerf->start(1000);
        setPointerShown(*windows.form1, true);
        // The bar shows now: over a picture that fills the screen no other path would wake it.
        refreshFullScreenLayout(ctx);
    }
}

void fullScreenBarTick(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    if (++ctx.fullScreenTicks < kBarTicks) {
        return;
    }
    TForm1& form = *windows.form1;
    if (!ctx.fullScreenBlack.empty()) {
        form.VImage->setPixmap(QPixmap::fromImage(ctx.fullScreenBlack.view()));
    }
    form.Timerf->stop();
    ctx.fullScreenTicks = 0;
    ctx.ignoredMoves = 0;
    setPointerShown(form, !ctx.fullScreen);
    refreshFullScreenLayout(ctx);
}

void resetIgnoredMoves(AppContext& ctx) {
    ctx.ignoredMoves = 0;
}

}  // namespace brisk
