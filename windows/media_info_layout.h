#pragma once

#include <array>
#include <string>
#include <vector>

#include "types/records.h"

namespace brisk {

// Texts of the information page: the window heading and the section headings and row captions.
inline constexpr int kMediaInfoCaptions = 18;
using MediaInfoCaptions = std::array<std::string, kMediaInfoCaptions>;

inline constexpr int kMediaInfoValueChars = 38;

enum class InfoFont { Heading, Text };

// One text drawn on the page, its top left corner at x, y.
struct InfoRow {
    int x = 0;
    int y = 0;
    InfoFont font = InfoFont::Text;
    std::string text;
};

struct InfoPage {
    std::vector<InfoRow> rows;
    int height = 0;
};

// The information page of one record: where each heading, caption and value is drawn and how
// tall the page grows. Values are cut to their first kMediaInfoValueChars characters.
InfoPage layOutMediaInfo(const StreamInfob& record, const MediaInfoCaptions& captions);

// The first `count` characters of a text: a valid UTF-8 sequence counts as one, any other byte
// as one; control bytes become spaces.
std::string cutInfoValue(const std::string& text, int count = kMediaInfoValueChars);

// How far a page of this height scrolls in a panel of that height; below 1 it does not scroll.
inline int infoOverflow(int pageHeight, int panelHeight) {
    return pageHeight - panelHeight;
}

}  // namespace brisk
