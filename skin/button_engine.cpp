/*
 * Drives the skinned buttons held in SkinState. Loading cuts each button's strip into normal,
 * hover and pressed looks. Hover, press, release, latch and group select each change a button's
 * flags and repaint it at once through paintButton. paintButton picks the look from the flags,
 * copies it into skin.scratch, and passes it to the host only when the button's window is shown.
 * initButtonTable sets the flags and groups, and loadButtonImages adds the latch on button 17 once
 * every strip is loaded.
 */
#include "skin/button_engine.h"

#include <memory>

#include "skin/button_strip.h"
#include "skin/slider_engine.h"

namespace brisk {

namespace {

// A button counts only up to skin.highestButton, so -1 or a number past the table makes every
// caller below do nothing.
bool validButton(const SkinState& skin, int index) {
    return index >= 0 && index <= skin.highestButton && index < kButtonCount;
}

}  // namespace

// Any number not listed lives on the main window.
SkinWindow buttonWindow(int index) {
    switch (index) {
        case 17:
        case 18:
        case 44:
        case 45:
        case 46:
        case 66:
            return SkinWindow::Controls;
        case 29:
            return SkinWindow::MediaInfo;
        case 47:
        case 48:
        case 49:
        case 50:
            return SkinWindow::Wizard;
        case 51:
        case 52:
        case 53:
            return SkinWindow::Updater;
        case 54:
            return SkinWindow::RateFile;
        case 64:
        case 65:
            return SkinWindow::MinimiseQuestion;
        default:
            return SkinWindow::Main;
    }
}

std::string buttonStripPath(const std::string& skinFolder, int index) {
    // The folder string is used as a plain prefix, so it must end with its separator: "skins/x/"
    // and button 3 give "skins/x/bset3.png".
    return skinFolder + "bset" + std::to_string(index) + ".png";
}

void initButtonTable(SkinState& skin) {
    skin.highestButton = kButtonCount - 1;
    for (BTButton& b : skin.buttons) {
        b.hovered = b.pressed = b.latched = false;
    }
    // Buttons 21, 30 and 37 start as the latched members of the three groups. The loop sets their
    // flags to match, which selectInGroup relies on when it releases the old member.
    skin.librarySort.latched = 21;
    skin.playlistSort.latched = 30;
    skin.aspect.latched = 37;
    for (int i : {21, 30, 37}) {
        skin.buttons[static_cast<std::size_t>(i)].latched = true;
    }
}

std::vector<std::string> buttonStripPaths(const std::string& skinFolder) {
    std::vector<std::string> paths;
    for (int i = 0; i < kButtonCount; ++i) {
        paths.push_back(buttonStripPath(skinFolder, i));
    }
    return paths;
}

std::optional<std::string> loadButtonImages(SkinState& skin) {
    // Moving the prefetch out leaves skin.buttonsAhead empty whatever happens. Any strips it still
    // holds are freed when this function returns, on success or on error.
    const std::unique_ptr<SkinPrefetch> ahead = std::move(skin.buttonsAhead);
    for (int i = 0; i < kButtonCount; ++i) {
        const std::string path = buttonStripPath(skin.folder, i);
        // Each strip comes from the prefetch when there is one, or else from disk, with the same
        // budget either way.
        SkinImage strip = ahead ? ahead->take(path, skin.budget) : loadSkinImage(path, skin.budget);
        if (!strip.ok()) {
            // On an error, the buttons before this one already hold the new looks and the rest
            // keep their old ones; button 17 is not latched.
            return strip.error;
        }
        ButtonFrames frames = cutButtonStrip(strip.bitmap);
        BTButton& b = skin.buttons[static_cast<std::size_t>(i)];
        b.normal = std::move(frames.normal);
        b.hover = std::move(frames.hover);
        b.pressedImage = std::move(frames.pressed);
    }
    skin.buttons[17].latched = true;
    return std::nullopt;
}

void paintButton(SkinState& skin, int index) {
    if (!validButton(skin, index)) {
        return;
    }
    const BTButton& b = skin.buttons[static_cast<std::size_t>(index)];
    // Pressed or latched wins over hovered, and hovered wins over normal, so a latched button
    // shows its pressed look even under the pointer.
    const Bitmap& look = (b.pressed || b.latched) ? b.pressedImage : b.hovered ? b.hover : b.normal;
    // The look is copied to skin.scratch even when nothing is shown, so scratch always holds the
    // last button painted.
    skin.scratch = look;
    if (skin.host && skin.windowShown[static_cast<std::size_t>(buttonWindow(index))]) {
        skin.host->showButtonPicture(index, skin.scratch);
    }
}

void paintAllButtons(SkinState& skin) {
    for (int i = 0; i <= skin.highestButton; ++i) {
        paintButton(skin, i);
    }
}

void hoverButton(SkinState& skin, int index) {
    // The previous hover is cleared first, even when the pointer is still on the same button; that
    // button is then set again below.
    if (validButton(skin, skin.lastHoveredButton)) {
        skin.buttons[static_cast<std::size_t>(skin.lastHoveredButton)].hovered = false;
        paintButton(skin, skin.lastHoveredButton);
    }
    if (index < 0) {
        if (skin.host) {
            skin.host->clearStatusHint();
        }
        sliderMove(skin, -1, 0, 0);
        return;
    }
    if (!validButton(skin, index)) {
        return;
    }
    skin.buttons[static_cast<std::size_t>(index)].hovered = true;
    skin.lastHoveredButton = index;
    paintButton(skin, index);
}

void pressButton(SkinState& skin, int index) {
    if (!validButton(skin, index)) {
        return;
    }
    BTButton& b = skin.buttons[static_cast<std::size_t>(index)];
    // Pressing drops the hover, so after release the button shows its normal look until the
    // pointer hovers over it again.
    b.hovered = false;
    b.pressed = true;
    paintButton(skin, index);
}

void releaseButton(SkinState& skin, int index) {
    if (!validButton(skin, index)) {
        return;
    }
    skin.buttons[static_cast<std::size_t>(index)].pressed = false;
    paintButton(skin, index);
}

void setLatch(SkinState& skin, int index, bool latched) {
    if (!validButton(skin, index)) {
        return;
    }
    skin.buttons[static_cast<std::size_t>(index)].latched = latched;
    paintButton(skin, index);
}

bool isLatched(const SkinState& skin, int index) {
    // Unlike the setters, this checks only the table's size and ignores highestButton.
    return index >= 0 && index < kButtonCount &&
           skin.buttons[static_cast<std::size_t>(index)].latched;
}

void selectInGroup(SkinState& skin, RadioGroup& group, int index) {
    // Selecting the member that is already latched skips the unlatch. A group at -1 has nothing to
    // release, since setLatch ignores -1.
    if (group.latched != index) {
        setLatch(skin, group.latched, false);
    }
    group.latched = index;
    setLatch(skin, index, true);
}

void clearGroup(SkinState& skin, RadioGroup& group) {
    setLatch(skin, group.latched, false);
    group.latched = -1;
}

}  // namespace brisk
