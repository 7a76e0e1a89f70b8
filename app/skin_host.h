#pragma once

#include <QObject>
#include <array>

#include "skin/skin_state.h"

class QLabel;

namespace brisk {

struct AppContext;
struct Windows;
class TForm1;

// The windows' side of the skin: which control shows which button or slider, when a
// secondary window has been shown, and the main window's controls, shape and looks.
class MainSkinHost : public QObject, public SkinHost {
    Q_OBJECT
public:
    MainSkinHost(AppContext& ctx, TForm1& form);

    void registerButton(int index, QLabel* control);
    void registerSlider(int index, QLabel* control);
    // Marks a window's skinned controls as drawable from its first show on.
    void watchWindow(QWidget* window, SkinWindow which);

    void showButtonPicture(int index, const Bitmap& picture) override;
    void showSliderPicture(int index, const Bitmap& picture) override;
    PixelSize sliderControlSize(int index) override;
    void clearStatusHint() override;
    std::vector<int> bookmarks() override;
    PixelSize mainWindowSize() override;
    void shapeMainWindow(int cornerDiameter) override;
    std::map<std::string, Box> controlBoxes() override;
    Box controlBox(const std::string& control) override;
    void placeControls(const std::map<std::string, Box>& boxes) override;
    void fitToText(const std::string& control) override;
    void showBackground(const Bitmap& picture) override;
    void showTextColours(Rgb fileName, Rgb time, Rgb status) override;
    void showPlaylistLook(const PlaylistLook& look) override;
    void showPanelBarPiece(const std::string& control, const Bitmap& picture) override;
    void arrangePanelBars() override;
    void repaintBackdrop() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    AppContext& ctx_;
    TForm1& form_;
    std::array<QLabel*, kButtonCount> buttons_{};
    std::array<QLabel*, kSliderCount> sliders_{};
    std::array<QWidget*, kSkinWindowCount> windows_{};
};

// Gives the skin a host that knows the secondary windows' skinned controls too, once those
// windows exist.
void registerSecondarySkinControls(AppContext& ctx, Windows& windows);

}  // namespace brisk
