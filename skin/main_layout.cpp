/*
 * Computes the main window's control boxes, keyed by control name, from the window size and each
 * control's pixel size. A private placer looks up sizes and records boxes, chaining controls left
 * to right. The transport row is placed first, then the seek bar and the controls hung off it, the
 * tab strip, the top-right buttons, the logo and title, and last the bar and area of the view
 * chosen by viewMode. Later steps read boxes placed earlier, so the order of steps matters.
 */
#include "skin/main_layout.h"

#include <algorithm>

namespace brisk {

namespace {

class Placer {
public:
    Placer(const std::map<std::string, PixelSize>& sizes) : sizes_(sizes) {}

    PixelSize size(const std::string& name) const {
        auto it = sizes_.find(name);
        // A name missing from the size map gets a zero size, so it takes no room in a row.
        return it == sizes_.end() ? PixelSize{0, 0} : it->second;
    }
    Box& at(const std::string& name, int left, int top) {
        PixelSize s = size(name);
        return out[name] = Box{left, top, s.width, s.height};
    }
    // Places a control right after another, at the given top.
    Box& after(const std::string& name, const std::string& previous, int top) {
        // The previous control's box is read from out, so it must be placed first; the new box
        // starts at its right edge.
        return at(name, out[previous].right(), top);
    }

    std::map<std::string, Box> out;

private:
    const std::map<std::string, PixelSize>& sizes_;
};

}  // namespace

std::map<std::string, Box> layoutMainWindow(int w, int h,
                                            const std::map<std::string, PixelSize>& sizes,
                                            int viewMode) {
    Placer p(sizes);
    // Transport row: play a little higher than the rest, all centred.
    const char* row[] = {"Image13", "Image12", "Image9", "Image8", "Image7",  "Image6", "Image1",
                         "Image2",  "Image3",  "Image4", "Image5", "Image11", "Image10"};
    // The row's total width centres it: widths summing to 400 in a 600-wide window put Image13 at
    // left 100.
    int total = 0;
    for (const char* name : row) {
        total += p.size(name).width;
    }
    const int playTop = h - 58;
    const int rowTop = h - 51;
    p.at("Image13", w / 2 - total / 2, rowTop);
    for (std::size_t i = 1; i < std::size(row); ++i) {
        // Only Image1 takes playTop, seven pixels above the rest of the row.
        p.after(row[i], row[i - 1], std::string(row[i]) == "Image1" ? playTop : rowTop);
    }
    // Image31 takes the same top-left corner as Image1.
    p.at("Image31", p.out["Image1"].left, playTop);

    Box& seek = p.out["Image15"] = Box{8, rowTop - 36, w - 16, p.size("Image15").height};
    // Volume's left is seek.width + 8 less its own width, 18 pixels above seek.
    const Box volume = p.at("Image16", seek.width - p.size("Image16").width + 8, seek.top - 18);
    p.at("Image17", volume.left - p.size("Image17").width - 6, volume.top - 2);
    const Box progress =
        p.at("lblProgress", progressLabelLeft(seek, p.size("lblProgress").width), seek.top + 14);
    p.at("lblStatus", seek.left, progress.top);

    const int tabsTop = volume.top - 7;
    p.at("Image21", seek.left, tabsTop);
    const char* tabs[] = {"Image21", "Image22", "Image23", "Image24", "Image38", "Image57"};
    for (std::size_t i = 1; i < std::size(tabs); ++i) {
        p.after(tabs[i], tabs[i - 1], tabsTop);
    }

    p.at("Image59", w - 101, 0);
    p.after("Image19", "Image59", 0);
    p.after("Image18", "Image19", 0);
    p.after("Image", "Image18", 0);
    const Box logo = p.at("Image14", 0, 0);
    p.out["lblCurrentFile"] = titleLabelBox(w, p.size("lblCurrentFile"));

    const struct {
        int mode;
        const char* bar;
        const char* area;
    } views[] = {{0, "PLButtons", "edtPlaylist"},
                 {1, "MLButtons", "edtMLibrary"},
                 {2, "VButtons", "VHouse"},
                 {3, "MGButtons", "MGHouse"}};
    for (const auto& v : views) {
        // Only the view matching viewMode gets a bar and area; an unmatched mode places neither.
        if (v.mode != viewMode) {
            continue;
        }
        const int barHeight = p.size(v.bar).height;
        p.out[v.bar] = Box{seek.left, logo.height + 10, seek.width, barHeight};
        // The area runs from under the bar to 10 pixels above the tabs.
        p.out[v.area] = Box{seek.left, logo.height + 10 + barHeight, seek.width,
                            p.out["Image21"].top - logo.height - 20 - barHeight};
    }
    return std::move(p.out);
}

int progressLabelLeft(const Box& seek, int labelWidth) {
    // Takes whichever is further left: 89 short of seek's width, or the label right-aligned to
    // seek.
    return std::min(seek.width - 89, seek.right() - labelWidth);
}

StatusRow statusRow(const Box& seek, Box time, Box status) {
    time.left = progressLabelLeft(seek, time.width);
    // Status stretches to 4 pixels before the time label, clamped to zero when they would overlap.
    status.width = std::max(0, time.left - status.left - 4);
    return {time, status};
}

Box titleLabelBox(int windowWidth, PixelSize label) {
    // Centred on a width 50 less than the window's: window 800 and label 100 give left 325.
    return Box{(windowWidth - 50) / 2 - label.width / 2, 8, label.width, label.height};
}

}  // namespace brisk
