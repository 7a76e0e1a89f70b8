#pragma once

#include <QWidget>

class QLabel;

namespace brisk {

// Separate video window: a native panel the engine can draw into, with its own OSD labels.
class TForm4 : public QWidget {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

    QWidget* VideoPanel = nullptr;  // native child, colour key 0x101010, fills the window
    QLabel* OSD2 = nullptr;         // OSD shadow
    QLabel* OSD1 = nullptr;         // OSD text, above OSD2

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace brisk
