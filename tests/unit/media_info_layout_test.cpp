/*
 * Checks layOutMediaInfo and infoOverflow. layOutMediaInfo turns a StreamInfob and a caption table
 * into an InfoPage of positioned text rows plus a page height. infoOverflow gives how far a page
 * overruns a panel. Captions are set to c0, c1 and so on so each row shows which caption it uses,
 * and drawn reduces rows to (x, y, text). Section captions sit at x 2, labels at x 10 and values
 * at x 100, with rows 15 apart and 30 between a section's last row and the next caption.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "windows/media_info_layout.h"

namespace brisk {
namespace {

using Drawn = std::tuple<int, int, std::string>;  // x, y, text

MediaInfoCaptions numberedCaptions() {
    MediaInfoCaptions captions;
    for (int i = 0; i < kMediaInfoCaptions; ++i) {
        captions[static_cast<std::size_t>(i)] = "c" + std::to_string(i);
    }
    return captions;
}

std::vector<Drawn> drawn(const InfoPage& page) {
    std::vector<Drawn> rows;
    for (const InfoRow& row : page.rows) {
        rows.emplace_back(row.x, row.y, row.text);
    }
    return rows;
}

StreamInfob audioRecord() {
    StreamInfob r;
    r.path = "/music/album/song.mp3";
    r.lengthText = "03:25";
    r.audioBitrate = 128000;
    r.audioRate = 44100;
    r.audioChannels = 2;
    r.audioFormat = "85";
    r.audioCodec = std::string(50, 'a') + "tail";
    r.clipInfo[0] = {"Title", "Song"};
    r.clipInfo[1] = {"Artist", ""};  // skipped, the next pair takes its row
    r.clipInfo[2] = {"Album", "Record"};
    r.clipInfo[4] = {"", "nameless"};
    return r;
}

// This is the part every page shares. The path is shown as its file name, bitrates get kbps and
// rates get kHz appended to the raw number, and the 54-byte codec is cut to 38 bytes.
const std::vector<Drawn> kTop = {
    {2, 2, "c0"},
    {2, 42, "c1"},
    {10, 57, "c2"},
    {100, 57, "song.mp3"},
    {10, 72, "c3"},
    {100, 72, "03:25"},
    {2, 102, "c4"},
    {10, 117, "c5"},
    {100, 117, "128000 kbps"},
    {10, 132, "c6"},
    {100, 132, "44100 kHz"},
    {10, 147, "c7"},
    {100, 147, "2"},
    {10, 162, "c8"},
    {100, 162, "85"},
    {10, 177, "c9"},
    {100, 177, std::string(38, 'a')},
};

TEST(MediaInfoLayout, PagesOfAnAudioAndAVideoRecord) {
    StreamInfob video = audioRecord();
    video.hasVideo = 1;
    video.videoBitrate = 800000;
    video.videoRatio = 4.0 / 3.0;
    video.videoWidth = 320;
    video.videoHeight = 240;
    video.videoFormat = "H264";
    video.videoCodec = "ffh264";
    // The video record drops all clip pairs, so its clip caption c17 has no rows after it.
    video.clipInfo = {};

    struct Case {
        const char* what;
        StreamInfob record;
        std::vector<Drawn> rest;  // after the audio section
        int height;
    };
    // In the audio case Artist, with an empty value, and the pair with an empty name are both
    // skipped, so Album takes the row at 237 right after Title.
    const std::vector<Case> cases = {
        {"audio: clip heading 30 below the codec row, empty pairs skipped",
         audioRecord(),
         {{2, 207, "c17"},
          {10, 222, "Title"},
          {100, 222, "Song"},
          {10, 237, "Album"},
          {100, 237, "Record"}},
         300},
        {"video: its section, the clip heading 30 below the video codec",
         video,
         {{2, 207, "c10"},
          {10, 222, "c11"},
          {100, 222, "800000 kbps"},
          {10, 237, "c12"},
          {100, 237, "1.33333"},
          {10, 252, "c13"},
          {100, 252, "320"},
          {10, 267, "c14"},
          {100, 267, "240"},
          {10, 282, "c15"},
          {100, 282, "H264"},
          {10, 297, "c16"},
          {100, 297, "ffh264"},
          {2, 327, "c17"}},
         400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const InfoPage page = layOutMediaInfo(c.record, numberedCaptions());
        std::vector<Drawn> expected = kTop;
        expected.insert(expected.end(), c.rest.begin(), c.rest.end());
        EXPECT_EQ(drawn(page), expected);
        EXPECT_EQ(page.height, c.height);
        EXPECT_EQ(page.rows.front().font, InfoFont::Heading);
        EXPECT_EQ(page.rows.back().font, InfoFont::Text);
    }
}

TEST(MediaInfoLayout, ScrollsOnlyWhenThePageOverflowsThePanel) {
    StreamInfob r;
    // An empty record fits a 313-high panel, so there is nothing to scroll.
    EXPECT_LT(infoOverflow(layOutMediaInfo(r, {}).height, 313), 1);
    for (ClipInfo& clip : r.clipInfo) {
        clip = {"n", "v"};
    }
    const InfoPage full = layOutMediaInfo(r, {});
    // Ten filled pairs run from 222 to 222 + 9 × 15 = 357 under the clip caption at 207. The page
    // is 460 high, which overruns 313 by 147.
    EXPECT_EQ(full.height, 460);
    EXPECT_EQ(full.rows.back().y, 357);
    EXPECT_EQ(infoOverflow(full.height, 313), 147);
}

TEST(MediaInfoLayout, HostileValuesAreCutAndReadable) {
    StreamInfob r;
    r.path = "/x/" + std::string(10000, 'n');
    r.audioBitrate = INT_MIN;
    r.audioRate = INT_MAX;
    r.audioChannels = -7;
    // A hasVideo of 200 still counts as video, so the video section is laid out and the clip rows
    // start at 342.
    r.hasVideo = 200;
    r.videoRatio = -1e300;
    r.videoWidth = -1;
    r.audioFormat = "\xff\xfe\x80 bad";
    r.audioCodec = "tab\there\nnew\x7f";
    // 40 two-byte letters: the cut keeps 38 whole letters.
    std::string accents;
    for (int i = 0; i < 40; ++i) {
        accents += "\xc3\xa9";
    }
    r.clipInfo[0] = {std::string(10240, 'k'), accents};
    r.clipInfo[1] = {"half", "ab\xe2\x82"};  // a sequence cut off at the end

    const InfoPage page = layOutMediaInfo(r, numberedCaptions());
    auto valueAt = [&](int y) {
        for (const InfoRow& row : page.rows) {
            if (row.x == 100 && row.y == y) {
                return row.text;
            }
        }
        return std::string("(none)");
    };
    // The 10000-byte file name is cut to 38 bytes, and the extreme numbers are printed as they
    // are, with their units.
    EXPECT_EQ(valueAt(57), std::string(38, 'n'));
    EXPECT_EQ(valueAt(117), "-2147483648 kbps");
    EXPECT_EQ(valueAt(132), "2147483647 kHz");
    EXPECT_EQ(valueAt(147), "-7");
    // Bytes that do not form valid UTF-8 pass through unchanged.
    EXPECT_EQ(valueAt(162), "\xff\xfe\x80 bad");
    // The tab, the newline and the 0x7f byte each become a space.
    EXPECT_EQ(valueAt(177), "tab here new ");
    EXPECT_EQ(valueAt(237), "-1e+300");
    EXPECT_EQ(valueAt(252), "-1");
    // The 80-byte value is cut to 76 bytes, which is 38 whole letters, and no row on the page is
    // longer than that.
    EXPECT_EQ(valueAt(342), accents.substr(0, 76));
    // A sequence already cut off at the end is kept as it is.
    EXPECT_EQ(valueAt(357), "ab\xe2\x82");
    for (const InfoRow& row : page.rows) {
        EXPECT_LE(row.text.size(), 76u);
    }
}

}  // namespace
}  // namespace brisk
