#pragma once

#include "windows/skinned_window.h"

class QLabel;

namespace brisk {

// Loading notice shown while the media library loads.
class TForm6 : public SkinnedWindow {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);

    QLabel* Image = nullptr;  // background
    QLabel* Label1 = nullptr;
};

}  // namespace brisk
