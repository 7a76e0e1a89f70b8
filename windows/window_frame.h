#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace brisk {

// The screen a window is on (the primary one before it has any), in desktop coordinates.
QRect screenArea(const QWidget& window);

// Borderless, stay-on-top window drawn from a skin background (client size w x h).
void setUpSkinnedWindow(QWidget* window, const QString& objectName, int w, int h);

// Plain dialog window with a caption, optionally stay-on-top (client size w x h).
void setUpDialogWindow(QWidget* window, const QString& objectName, const QString& caption, int w,
                       int h, bool stayOnTop);

}  // namespace brisk
