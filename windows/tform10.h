#pragma once

#include "windows/skinned_window.h"

class QLabel;

namespace brisk {

class ButtonLabel;

// Update prompt: says that a new version exists and offers the product web site.
class TForm10 : public SkinnedWindow {
    Q_OBJECT

public:
    explicit TForm10(QWidget* parent = nullptr);

    QLabel* Image = nullptr;  // background
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ButtonLabel* Image1 = nullptr;  // 51 close, top right
    ButtonLabel* Image2 = nullptr;  // 52 open the web site
    ButtonLabel* Image3 = nullptr;  // 53 close
};

}  // namespace brisk
