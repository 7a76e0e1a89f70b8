#pragma once

#include <QWidget>

class QLabel;
class QScrollBar;

namespace brisk {

// Media information window: one scrolling text bitmap describing a media record.
class TForm7 : public QWidget {
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;      // background
    QLabel* ImageClose = nullptr;  // close button
    QWidget* Panel = nullptr;      // viewport of the text bitmap
    QLabel* Image = nullptr;       // text bitmap, moved up by the scroll bar
    QScrollBar* ScrollBar = nullptr;
};

}  // namespace brisk
