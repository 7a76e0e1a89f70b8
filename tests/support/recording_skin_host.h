/*
 * Implements SkinHost for tests with plain maps in place of widgets. Each show call stores what it
 * was given: whole pictures for buttons and sliders, only sizes for the background and bar pieces.
 * Each arranging or repainting call bumps a counter. Queries answer from fields the test fills
 * beforehand (window, boxes, textSizes, sliderSizes, marks). placeControls and fitToText write
 * back into boxes, so a later controlBoxes or controlBox call sees what the skin did.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "skin/skin_state.h"

namespace brisk::test {

// The windows' side of the skin without windows: controls are boxes by name, and every picture,
// colour and shape the skin hands over is kept for the test to read.
class RecordingSkinHost : public SkinHost {
public:
    struct TextColours {
        Rgb fileName;
        Rgb time;
        Rgb status;
    };

    // The skin engine's side.
    std::map<int, Bitmap> buttonShown;
    std::map<int, Bitmap> sliderShown;
    std::map<int, PixelSize> sliderSizes;
    std::vector<int> marks;
    int statusClears = 0;

    // The main window: its size, its controls and the size each text control takes.
    PixelSize window{480, 160};
    std::map<std::string, Box> boxes;
    std::map<std::string, PixelSize> textSizes;
    int cornerDiameter = -1;
    std::optional<PixelSize> background;
    std::optional<TextColours> textColours;
    // Holds the address of the last look passed, not a copy, so it can be read only while that
    // look lives.
    const PlaylistLook* playlistLook = nullptr;
    std::map<std::string, PixelSize> barPieces;
    int barArrangements = 0;
    int backdropRepaints = 0;
    int placements = 0;

    void showButtonPicture(int index, const Bitmap& picture) override {
        buttonShown[index] = picture;
    }
    void showSliderPicture(int index, const Bitmap& picture) override {
        sliderShown[index] = picture;
    }
    PixelSize sliderControlSize(int index) override {
        auto it = sliderSizes.find(index);
        // A slider the test gave no size to reads as 0 by 0.
        return it == sliderSizes.end() ? PixelSize{0, 0} : it->second;
    }
    void clearStatusHint() override { ++statusClears; }
    std::vector<int> bookmarks() override { return marks; }

    PixelSize mainWindowSize() override { return window; }
    void shapeMainWindow(int diameter) override { cornerDiameter = diameter; }
    std::map<std::string, Box> controlBoxes() override { return boxes; }
    Box controlBox(const std::string& control) override {
        auto it = boxes.find(control);
        // An unknown name gives a default Box without adding an entry.
        return it == boxes.end() ? Box{} : it->second;
    }
    void placeControls(const std::map<std::string, Box>& placed) override {
        ++placements;
        for (const auto& [name, box] : placed) {
            // Names not already in boxes are ignored, so the test's map decides which controls
            // exist. The placements counter counts calls, even calls that change nothing.
            if (auto it = boxes.find(name); it != boxes.end()) {
                it->second = box;
            }
        }
    }
    void fitToText(const std::string& control) override {
        auto text = textSizes.find(control);
        auto box = boxes.find(control);
        // Only a control with both a box and a text size changes. Its box keeps its position and
        // takes the text's width and height.
        if (text != textSizes.end() && box != boxes.end()) {
            box->second.width = text->second.width;
            box->second.height = text->second.height;
        }
    }
    void showBackground(const Bitmap& picture) override {
        // Only the picture's size is kept, which is enough to tell which background was shown.
        background = PixelSize{picture.width(), picture.height()};
    }
    void showTextColours(Rgb fileName, Rgb time, Rgb status) override {
        textColours = TextColours{fileName, time, status};
    }
    void showPlaylistLook(const PlaylistLook& look) override { playlistLook = &look; }
    void showPanelBarPiece(const std::string& control, const Bitmap& picture) override {
        barPieces[control] = PixelSize{picture.width(), picture.height()};
    }
    void arrangePanelBars() override { ++barArrangements; }
    void repaintBackdrop() override { ++backdropRepaints; }
};

}  // namespace brisk::test
