#pragma once

#include <QWidget>

class QLabel;

namespace brisk {

// Update prompt: says that a new version exists and offers the product web site.
class TForm10 : public QWidget {
    Q_OBJECT

public:
    explicit TForm10(QWidget* parent = nullptr);

    QLabel* Image = nullptr;  // background
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;  // close, top right
    QLabel* Image2 = nullptr;  // open the web site
    QLabel* Image3 = nullptr;  // close
};

}  // namespace brisk
