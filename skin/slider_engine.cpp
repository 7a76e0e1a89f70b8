/*
 * Keeps the skinned sliders: their start values, their five pieces, a picture composed for each
 * kind, and the mouse handling that moves values. Each change of value, drag or hover ends in
 * paintSlider, which sizes the picture to the control the host reports, composes it and hands it
 * to the host; carryToTwin copies the value to the paired slider (0 with 16, 1 with 17) and paints
 * it too. Sliders on a window not yet shown are not painted, and nothing is drawn without a host.
 */
#include "skin/slider_engine.h"

#include <algorithm>
#include <cstring>

#include "skin/button_engine.h"
#include "skin/skin_compose.h"
#include "skin/slider_math.h"

namespace brisk {

namespace {

// highestSlider is -1 until initSliderTable, so before that every slider call returns early.
bool validSlider(const SkinState& skin, int index) {
    return index >= 0 && index <= skin.highestSlider && index < kSliderCount;
}

BTTrackBars& slider(SkinState& skin, int index) {
    return skin.sliders[static_cast<std::size_t>(index)];
}

// The control whose size gives a slider's length: one per group of shared sliders.
int lengthSource(int index) {
    // Bands 2..11 take their length from control 2 and sliders 12..15 from control 12; e.g. a
    // pointer on band 5 is measured against band 2's size.
    if (index >= 2 && index <= 11) {
        return 2;
    }
    if (index >= 12 && index <= 15) {
        return 12;
    }
    return index;
}

// Without a host the length is zero, which gives 0. Vertical sliders use y against the height, the
// others x against the width; e.g. x 50 on a 200-wide control gives 250.
int valueFromPointer(SkinState& skin, int index, int x, int y) {
    PixelSize size =
        skin.host ? skin.host->sliderControlSize(lengthSource(index)) : PixelSize{0, 0};
    if (sliderKind(index) == SliderKind::Vertical) {
        return sliderValueFromPointer(y, size.height);
    }
    return sliderValueFromPointer(x, size.width);
}

// Clips the rectangle to the picture, then zeroes three bytes per pixel; an empty or inverted
// rectangle writes nothing.
void fillBlack(Bitmap& b, int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, b.width());
    bottom = std::min(bottom, b.height());
    for (int y = top; y < bottom; ++y) {
        if (right > left) {
            std::memset(b.row(y) + 3 * left, 0, static_cast<std::size_t>(right - left) * 3);
        }
    }
}

// Draws both caps, then the filled piece d and after it the rest piece c, so where their
// rectangles meet c shows. offset ends as the filled length, since filled.right is the cap width
// plus it. Each bookmark then gets a black mark on top.
void composeFill(BTTrackBars& s, const std::vector<int>& bookmarks) {
    const Bitmap &a = s.images[0], &b = s.images[1], &c = s.images[2], &d = s.images[3];
    const int w = s.picture.width();
    FillSliderRects r = fillSliderRects(w, a.width(), a.height(), b.width(), b.height(), c.height(),
                                        d.height(), s.value);
    stretchInto(a, s.picture, r.left.left, r.left.top, r.left.right, r.left.bottom);
    stretchInto(b, s.picture, r.right.left, r.right.top, r.right.right, r.right.bottom);
    s.offset = r.filled.right - a.width();
    stretchInto(d, s.picture, r.filled.left, r.filled.top, r.filled.right, r.filled.bottom);
    stretchInto(c, s.picture, r.rest.left, r.rest.top, r.rest.right, r.rest.bottom);
    for (int position : bookmarks) {
        SliderRect m = bookmarkMark(position, w, s.picture.height());
        fillBlack(s.picture, m.left, m.top, m.right, m.bottom);
    }
}

// Caps at both ends, c stretched between them, then the thumb (e when hovered, d otherwise); the
// offset is worked out from d's width whichever thumb is drawn.
void composeHorizontal(BTTrackBars& s) {
    const Bitmap &a = s.images[0], &b = s.images[1], &c = s.images[2];
    const int w = s.picture.width();
    stretchInto(a, s.picture, 0, 0, a.width(), a.height());
    stretchInto(b, s.picture, w - b.width(), 0, w, b.height());
    stretchInto(c, s.picture, a.width(), 0, w - b.width(), c.height());
    const Bitmap& thumb = s.hovered ? s.images[4] : s.images[3];
    s.offset = thumbOffset(w, s.images[3].width(), s.value);
    stretchInto(thumb, s.picture, s.offset, 0, s.offset + thumb.width(), thumb.height());
}

// Top cap, bottom cap at full width, c between them at its own width, and the thumb placed down
// the height.
void composeVertical(BTTrackBars& s) {
    const Bitmap &a = s.images[0], &b = s.images[1], &c = s.images[2];
    const int w = s.picture.width(), h = s.picture.height();
    stretchInto(a, s.picture, 0, 0, a.width(), a.height());
    stretchInto(b, s.picture, 0, h - b.height(), w, h);
    stretchInto(c, s.picture, 0, a.height(), c.width(), h - b.height());
    const Bitmap& thumb = s.hovered ? s.images[4] : s.images[3];
    s.verticalOffset = thumbOffset(h, s.images[3].height(), s.value);
    stretchInto(thumb, s.picture, 0, s.verticalOffset, thumb.width(),
                s.verticalOffset + thumb.height());
}

// Sliders without a twin get -1, which validSlider rejects.
void carryToTwin(SkinState& skin, int index, bool withDragging) {
    int twin = sliderTwin(index);
    if (!validSlider(skin, twin)) {
        return;
    }
    slider(skin, twin).value = slider(skin, index).value;
    if (withDragging) {
        slider(skin, twin).dragging = slider(skin, index).dragging;
    }
    paintSlider(skin, twin);
}

}  // namespace

// Every index not listed, including out-of-range ones, counts as horizontal.
SliderKind sliderKind(int index) {
    if (index == 0 || index == 16) {
        return SliderKind::Fill;
    }
    if (index >= 2 && index <= 11) {
        return SliderKind::Vertical;
    }
    return SliderKind::Horizontal;
}

int sliderTwin(int index) {
    switch (index) {
        case 0:
            return 16;
        case 16:
            return 0;
        case 1:
            return 17;
        case 17:
            return 1;
        default:
            return -1;
    }
}

// e.g. slider 3 loads timg2a..e.png like every band, and slider 13 loads timg3a..e.png.
int sliderFileNumber(int index) {
    if (index >= 2 && index <= 11) {
        return 2;
    }
    if (index >= 12 && index <= 15) {
        return 3;
    }
    return index;
}

SkinWindow sliderWindow(int index) {
    return index >= 2 && index <= 15 ? SkinWindow::Controls : SkinWindow::Main;
}

// Setting highestSlider makes every slider valid. Bands start in the middle (500), sliders 1 and
// 17 keep their value, the rest start at 0.
void initSliderTable(SkinState& skin) {
    skin.highestSlider = kSliderCount - 1;
    for (int i = 0; i < kSliderCount; ++i) {
        BTTrackBars& s = slider(skin, i);
        s.hovered = s.dragging = false;
        s.value = i >= 2 && i <= 11 ? 500 : (i == 1 || i == 17 ? s.value : 0);
    }
}

// skinPiece decodes each file once for all sliders sharing it. On the first failure its error is
// returned and sliders already assigned keep their new pieces.
std::optional<std::string> loadSliderImages(SkinState& skin) {
    for (int i = 0; i < kSliderCount; ++i) {
        for (int part = 0; part < 5; ++part) {
            // The bands and the colour bars share their pieces: each file is decoded once.
            std::string file = "timg" + std::to_string(sliderFileNumber(i)) +
                               static_cast<char>('a' + part) + ".png";
            std::string error;
            const Bitmap* piece = skinPiece(skin, file, error);
            if (!piece) {
                return error;
            }
            slider(skin, i).images[static_cast<std::size_t>(part)] = *piece;
        }
    }
    return std::nullopt;
}

// Nearest-neighbour scaling, three bytes a pixel: each target pixel inside both the rectangle and
// the target takes the source pixel at the same proportion; e.g. a 10-wide source into 20 columns
// repeats each column twice. An empty source or a rectangle of no area draws nothing.
void stretchInto(const Bitmap& source, Bitmap& target, int left, int top, int right, int bottom) {
    const int w = right - left, h = bottom - top;
    if (source.empty() || w <= 0 || h <= 0) {
        return;
    }
    // Clipping leaves the mapping relative to the whole rectangle, so a partly hidden rectangle
    // shows the matching part of the source.
    for (int y = std::max(top, 0); y < std::min(bottom, target.height()); ++y) {
        const uint8_t* src =
            source.row(static_cast<int>(static_cast<long long>(y - top) * source.height() / h));
        uint8_t* dst = target.row(y);
        for (int x = std::max(left, 0); x < std::min(right, target.width()); ++x) {
            std::memcpy(dst + 3 * x,
                        src + 3 * (static_cast<long long>(x - left) * source.width() / w), 3);
        }
    }
}

void paintSlider(SkinState& skin, int index) {
    if (!validSlider(skin, index) || !skin.host) {
        return;
    }
    if (!skin.windowShown[static_cast<std::size_t>(sliderWindow(index))]) {
        return;
    }
    BTTrackBars& s = slider(skin, index);
    // The ten bands share the size of one of them.
    PixelSize size =
        skin.host->sliderControlSize(sliderKind(index) == SliderKind::Vertical ? 7 : index);
    // The picture is resized only when the control's size changed, and kept between paints
    // otherwise.
    if (s.picture.width() != size.width || s.picture.height() != size.height) {
        s.picture.resize(size.width, size.height);
    }
    // A control of zero size leaves an empty picture and nothing is shown.
    if (s.picture.empty()) {
        return;
    }
    switch (sliderKind(index)) {
        case SliderKind::Fill:
            composeFill(s, skin.host->bookmarks());
            break;
        case SliderKind::Horizontal:
            composeHorizontal(s);
            break;
        case SliderKind::Vertical:
            composeVertical(s);
            break;
    }
    skin.host->showSliderPicture(index, s.picture);
}

void paintAllSliders(SkinState& skin) {
    for (int i = 0; i <= skin.highestSlider; ++i) {
        paintSlider(skin, i);
    }
}

// e.g. 1200 becomes 1000; the twin gets the value but not the drag state.
void setSliderValue(SkinState& skin, int index, int value) {
    if (!validSlider(skin, index)) {
        return;
    }
    slider(skin, index).value = std::clamp(value, 0, 1000);
    paintSlider(skin, index);
    carryToTwin(skin, index, false);
}

// A press starts a drag and jumps the value to the pointer, carrying both to the twin so the pair
// moves together.
void sliderDown(SkinState& skin, int index, int x, int y) {
    if (!validSlider(skin, index)) {
        return;
    }
    BTTrackBars& s = slider(skin, index);
    s.dragging = true;
    s.value = valueFromPointer(skin, index, x, y);
    paintSlider(skin, index);
    carryToTwin(skin, index, true);
}

// Any move on a slider clears button hover. While dragging, the value follows the pointer and
// hover is left alone; otherwise the last hovered slider, with its twin for the pair 1/17, loses
// hover and the one under the pointer gains it. An index of -1 only clears the old hover.
void sliderMove(SkinState& skin, int index, int x, int y) {
    if (index >= 0) {
        hoverButton(skin, -1);
    }
    if (validSlider(skin, index) && slider(skin, index).dragging) {
        slider(skin, index).value = valueFromPointer(skin, index, x, y);
        paintSlider(skin, index);
        carryToTwin(skin, index, false);
        return;
    }
    int last = skin.lastHoveredSlider;
    if (validSlider(skin, last) && slider(skin, last).hovered) {
        slider(skin, last).hovered = false;
        paintSlider(skin, last);
        if (int twin = sliderTwin(last); (last == 1 || last == 17) && validSlider(skin, twin)) {
            slider(skin, twin).hovered = false;
            paintSlider(skin, twin);
        }
    }
    if (!validSlider(skin, index)) {
        return;
    }
    slider(skin, index).hovered = true;
    skin.lastHoveredSlider = index;
    paintSlider(skin, index);
    if (index == 1 || index == 17) {
        int twin = sliderTwin(index);
        slider(skin, twin).hovered = true;
        paintSlider(skin, twin);
    }
}

// The release leaves the value as it is and repaints only the twin, which also stops dragging.
void sliderUp(SkinState& skin, int index, int, int) {
    if (!validSlider(skin, index)) {
        return;
    }
    slider(skin, index).dragging = false;
    carryToTwin(skin, index, true);
}

}  // namespace brisk
