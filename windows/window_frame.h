#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

namespace brisk {

// The screen a window is on (the primary one before it has any), in desktop coordinates.
QRect screenArea(const QWidget& window);

// The program's font: the main window's and, as the application's font, every other window's,
// so that one font is loaded for all their texts.
QFont mainWindowFont();

// Runs `then` from the event loop once the window has painted for the first time, or after
// boundMs if it has not painted by then; not at all once the window is gone.
void afterFirstPaint(QWidget& window, int boundMs, std::function<void()> then);

// Keeps a shown window above others, or not, and tells the window manager whether it fills the
// screen. Both go to the existing native window: changing a created widget's flags would
// destroy it and its native children (the engine draws into one of them).
void setStaysOnTop(QWidget& window, bool on);
void setFillsScreen(QWidget& window, bool on);

// Borderless, stay-on-top window drawn from a skin background (client size w x h).
void setUpSkinnedWindow(QWidget* window, const QString& objectName, int w, int h);

// Plain dialog window with a caption, optionally stay-on-top (client size w x h).
void setUpDialogWindow(QWidget* window, const QString& objectName, const QString& caption, int w,
                       int h, bool stayOnTop);

}  // namespace brisk
