#pragma once

#include "windows/skinned_window.h"

class QLabel;
class QScrollBar;

namespace brisk {

class ButtonLabel;

// Media information window: one scrolling text bitmap describing a media record.
class TForm7 : public SkinnedWindow {
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;           // background
    ButtonLabel* ImageClose = nullptr;  // close button 29
    QWidget* Panel = nullptr;           // viewport of the text bitmap
    QLabel* Image = nullptr;            // text bitmap, moved up by the scroll bar
    QScrollBar* ScrollBar = nullptr;
};

}  // namespace brisk
