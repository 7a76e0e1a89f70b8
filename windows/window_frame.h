#pragma once

#include <QString>
#include <QWidget>

namespace brisk {

// Borderless, stay-on-top window drawn from a skin background (client size w x h).
void setUpSkinnedWindow(QWidget* window, const QString& objectName, int w, int h);

// Plain dialog window with a caption, optionally stay-on-top (client size w x h).
void setUpDialogWindow(QWidget* window, const QString& objectName, const QString& caption, int w,
                       int h, bool stayOnTop);

}  // namespace brisk
