#pragma once

#include <QObject>
#include <array>

#include "skin/skin_state.h"

class QLabel;

namespace brisk {

struct AppContext;
class TForm1;

// The windows' side of the skin: which control shows which button or slider, and when a
// secondary window has been shown.
class MainSkinHost : public QObject, public SkinHost {
    Q_OBJECT
public:
    MainSkinHost(AppContext& ctx, TForm1& form);

    TForm1& form() { return form_; }
    void registerButton(int index, QLabel* control);
    void registerSlider(int index, QLabel* control);
    // Marks a window's skinned controls as drawable from its first show on.
    void watchWindow(QWidget* window, SkinWindow which);

    void showButtonPicture(int index, const Bitmap& picture) override;
    void showSliderPicture(int index, const Bitmap& picture) override;
    PixelSize sliderControlSize(int index) override;
    void clearStatusHint() override;
    std::vector<int> bookmarks() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    AppContext& ctx_;
    TForm1& form_;
    std::array<QLabel*, kButtonCount> buttons_{};
    std::array<QLabel*, kSliderCount> sliders_{};
    std::array<QWidget*, kSkinWindowCount> windows_{};
};

}  // namespace brisk
