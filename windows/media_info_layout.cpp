/*
 * Lays out the media information page of one record as positioned texts plus a total height,
 * without drawing anything. layOutMediaInfo passes the captions and record values through a
 * PageWriter, which appends rows to the page and adds to its height. Every value goes through
 * cutInfoValue, which counts characters with utf8Length. Rows sit 15 pixels apart, but the height
 * grows by 20 per row, so the height and the y positions are kept in step by hand.
 */
#include "windows/media_info_layout.h"

#include <cstdio>

#include "engine/playback_rules.h"

namespace brisk {

namespace {

constexpr int kCaptionX = 10;
constexpr int kValueX = 100;
constexpr int kHeadingX = 2;

// Length of the valid UTF-8 sequence at `at`, or 0.
std::size_t utf8Length(const std::string& s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    std::size_t n = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    // The lead bytes follow the UTF-8 rules: 0xc0 and 0xc1 could only start overlong forms, so
    // they are rejected. The narrowed second-byte ranges exclude overlong three- and four-byte
    // forms, the surrogates after 0xed, and anything past U+10FFFF after 0xf4.
    if (lead >= 0xc2 && lead <= 0xdf) {
        n = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        n = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        n = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The length test comes first, so no byte past the end is read; a sequence cut short by the
    // end of the string gives 0.
    if (at + n > s.size() || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < n; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) {
            return 0;
        }
    }
    return n;
}

std::string number(long long value, const char* unit = nullptr) {
    std::string text = std::to_string(value);
    if (unit) {
        text += ' ';
        text += unit;
    }
    return text;
}

std::string decimal(double value) {
    char text[32];
    // %g keeps six significant digits, so a ratio of 16/9 shows as 1.77778.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Draws the page from the top, growing it as the rows are added.
class PageWriter {
public:
    PageWriter(const MediaInfoCaptions& captions, InfoPage& page)
        : captions_(captions), page_(page) {}

    void grow(int pixels) { page_.height += pixels; }
    void heading(int slot, int y) {
        page_.rows.push_back({kHeadingX, y, InfoFont::Text, captions_[slot]});
        grow(20);
    }
    // A caption and its value on one line; the last row of a section does not grow the page.
    void row(int slot, int y, const std::string& value, bool grows = true) {
        page_.rows.push_back({kCaptionX, y, InfoFont::Text, captions_[slot]});
        page_.rows.push_back({kValueX, y, InfoFont::Text, cutInfoValue(value)});
        if (grows) {
            grow(20);
        }
    }
    void pair(int y, const std::string& name, const std::string& value) {
        page_.rows.push_back({kCaptionX, y, InfoFont::Text, cutInfoValue(name)});
        page_.rows.push_back({kValueX, y, InfoFont::Text, cutInfoValue(value)});
    }

private:
    const MediaInfoCaptions& captions_;
    InfoPage& page_;
};

}  // namespace

std::string cutInfoValue(const std::string& text, int count) {
    std::string cut;
    std::size_t at = 0;
    // A count of zero or less gives an empty string; invalid bytes other than control bytes are
    // copied through unchanged, one per character.
    for (int n = 0; n < count && at < text.size(); ++n) {
        std::size_t len = utf8Length(text, at);
        if (len == 0) {
            const unsigned char c = static_cast<unsigned char>(text[at]);
            cut += c < 0x20 || c == 0x7f ? ' ' : text[at];
            len = 1;
        } else {
            cut.append(text, at, len);
        }
        at += len;
    }
    return cut;
}

InfoPage layOutMediaInfo(const StreamInfob& r, const MediaInfoCaptions& captions) {
    InfoPage page;
    PageWriter w(captions, page);
    // Height trace without video: 30 and 30 for the title, then 20 per heading and per growing
    // row, reaching 220 after the audio section. A video section adds 140, and the clip heading
    // and each shown clip add 20 each.
    w.grow(30);
    page.rows.push_back({kHeadingX, 2, InfoFont::Heading, captions[0]});
    w.grow(30);

    w.heading(1, 42);
    w.row(2, 57, fileNameOf(r.path));
    w.row(3, 72, r.lengthText);

    w.heading(4, 102);
    w.row(5, 117, number(r.audioBitrate, "kbps"));
    w.row(6, 132, number(r.audioRate, "kHz"));
    w.row(7, 147, number(r.audioChannels));
    w.row(8, 162, r.audioFormat);
    w.row(9, 177, r.audioCodec, false);

    // y tracks the last row drawn, so the clip section starts 30 below whichever of the audio or
    // video sections came last.
    int y = 177;
    if (r.hasVideo != 0) {
        w.grow(20);
        w.heading(10, 207);
        w.row(11, 222, number(r.videoBitrate, "kbps"));
        w.row(12, 237, decimal(r.videoRatio));
        w.row(13, 252, number(r.videoWidth));
        w.row(14, 267, number(r.videoHeight));
        w.row(15, 282, r.videoFormat);
        w.row(16, 297, r.videoCodec, false);
        y = 297;
    }

    w.grow(20);
    y += 30;
    w.heading(17, y);
    for (const ClipInfo& clip : r.clipInfo) {
        // Clips with an empty name or value are skipped and take no space; each kept clip goes 15
        // pixels lower.
        if (clip.name.empty() || clip.value.empty()) {
            continue;
        }
        w.grow(20);
        y += 15;
        w.pair(y, clip.name, clip.value);
    }
    return page;
}

}  // namespace brisk
