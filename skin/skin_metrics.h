#pragma once

#include <array>

namespace brisk {

struct PixelSize {
    int width;
    int height;
    bool operator==(const PixelSize&) const = default;
};

// Size of every skinned button's picture, by button number. The windows size their button
// controls from this table and the default skin draws its strips to it (each strip is four
// frames of this size stacked).
inline constexpr std::array<PixelSize, 74> kButtonSizes{{
    {25, 25},  // 0 minimise
    {25, 25},  // 1 full screen (title bar)
    {25, 25},  // 2 close
    {38, 33},  // 3 logo
    {33, 40},  // 4 full screen
    {33, 40},  // 5 equalizer
    {33, 40},  // 6 video colours
    {33, 40},  // 7 snapshot
    {33, 40},  // 8 previous
    {50, 50},  // 9 play
    {50, 50},  // 10 pause
    {33, 40},  // 11 stop
    {33, 40},  // 12 next
    {33, 40},  // 13 open files
    {33, 40},  // 14 media information
    {17, 15},  // 15 mute
    {25, 25},  // 16 menu
    {40, 17},  // 17 linked equalizer bands
    {40, 17},  // 18 equalizer reset
    {64, 17},  // 19 playlist view
    {64, 17},  // 20 library view
    {44, 17},  // 21 library sort: genre
    {44, 17},  // 22 album
    {44, 17},  // 23 artist
    {44, 17},  // 24 year
    {44, 17},  // 25 title
    {44, 17},  // 26 duration
    {17, 17},  // 27 bookmark
    {17, 17},  // 28 clear bookmarks
    {17, 17},  // 29 media information: close
    {44, 17},  // 30 playlist sort: year
    {44, 17},  // 31 genre
    {44, 17},  // 32 album
    {44, 17},  // 33 title
    {44, 17},  // 34 duration
    {44, 17},  // 35 artist
    {64, 17},  // 36 video view
    {36, 17},  // 37 aspect: auto
    {36, 17},  // 38 aspect 4:3
    {36, 17},  // 39 aspect 16:9
    {36, 17},  // 40 aspect 2.35:1
    {36, 17},  // 41 on-screen display
    {17, 17},  // 42 video bar spare
    {17, 17},  // 43 import files
    {17, 17},  // 44 controls: close
    {70, 22},  // 45 controls tab: equalizer
    {70, 22},  // 46 controls tab: video
    {64, 22},  // 47 wizard: skip
    {64, 22},  // 48 wizard: next
    {64, 22},  // 49 wizard: previous
    {64, 22},  // 50 wizard: finish
    {17, 17},  // 51 updater: close
    {64, 22},  // 52 updater: answer one
    {64, 22},  // 53 updater: answer two
    {17, 17},  // 54 rate window: close
    {44, 17},  // 55 library sort: rating
    {44, 17},  // 56 playlist sort: rating
    {36, 36},  // 57 full-screen bar: leave full screen
    {36, 36},  // 58 previous
    {44, 44},  // 59 play
    {44, 44},  // 60 pause
    {36, 36},  // 61 stop
    {36, 36},  // 62 next
    {36, 36},  // 63 mute
    {64, 22},  // 64 minimise question: yes
    {64, 22},  // 65 minimise question: no
    {40, 17},  // 66 equalizer presets
    {17, 17},  // 67 clear playlist
    {33, 40},  // 68 preferences
    {64, 17},  // 69 guide view
    {17, 17},  // 70 guide back
    {17, 17},  // 71 guide forward
    {17, 17},  // 72 guide refresh
    {17, 17},  // 73 guide stop
}};

// Slider controls, by slider number (the ten bands share one size, as do the four colours).
inline constexpr PixelSize kSeekBarSize{457, 14};        // 0
inline constexpr PixelSize kVolumeBarSize{81, 10};       // 1 and 17
inline constexpr PixelSize kBandSize{14, 110};           // 2..11
inline constexpr PixelSize kColourBarSize{200, 12};      // 12..15
inline constexpr PixelSize kFullSeekBarSize{300, 14};    // 16
inline constexpr PixelSize kSpacerSize{6, 40};           // the transport row's end pieces
inline constexpr int kPanelBarHeight = 17;               // the four lower views' button bars
inline constexpr PixelSize kPlaylistIconSize{10, 10};    // plb1..4
inline constexpr PixelSize kPlaylistRatingSize{53, 10};  // pr0..5
// The library's tile icons mlb1..3, rating mr0..5, group header mark and overlay picture.
inline constexpr PixelSize kLibraryIconSize{11, 11};
inline constexpr PixelSize kLibraryRatingSize{52, 10};
inline constexpr PixelSize kLibraryHeaderMarkSize{14, 14};
inline constexpr PixelSize kLibraryLoadingSize{32, 32};

}  // namespace brisk
