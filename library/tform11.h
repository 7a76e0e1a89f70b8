#pragma once

#include <QWidget>

class QLabel;

namespace brisk {

// Rate window: one to five stars for a playlist or library entry.
class TForm11 : public QWidget {
    Q_OBJECT

public:
    explicit TForm11(QWidget* parent = nullptr);

    QLabel* Image = nullptr;  // background
    QLabel* Label1 = nullptr;
    QLabel* lblFileName = nullptr;
    QLabel* Image3 = nullptr;  // stars, 257 x 40
    QLabel* Image1 = nullptr;  // close button
};

}  // namespace brisk
