/*
 * Checks the helpers behind the playlist strip: playlistZoneAt maps an x coordinate to a
 * PlaylistZone, playlistZoneHintSlot maps a zone to its hint number, and playlistEditorCaption
 * builds the editor title from a name, a count and a last part.
 */
#include <gtest/gtest.h>

#include "playlist/playlist_zones.h"

namespace brisk {
namespace {

// Each zone is probed at both edges and one past each, so moving any limit by one breaks a case.
// For example, Rate spans 260 to 312, so 259 and 313 must give None. Negative and far-out values
// show that nothing outside the spans maps to a zone.
TEST(PlaylistZonesTest, ZoneLimitsAreInclusive) {
    struct Case {
        int x;
        PlaylistZone zone;
    };
    const Case cases[] = {
        {-5, PlaylistZone::None},          {1, PlaylistZone::None},
        {2, PlaylistZone::Play},           {12, PlaylistZone::Play},
        {13, PlaylistZone::None},          {259, PlaylistZone::None},
        {260, PlaylistZone::Rate},         {312, PlaylistZone::Rate},
        {313, PlaylistZone::None},         {315, PlaylistZone::None},
        {316, PlaylistZone::Information},  {326, PlaylistZone::Information},
        {327, PlaylistZone::None},         {335, PlaylistZone::None},
        {336, PlaylistZone::AddToLibrary}, {346, PlaylistZone::AddToLibrary},
        {347, PlaylistZone::None},         {425, PlaylistZone::None},
        {426, PlaylistZone::Remove},       {436, PlaylistZone::Remove},
        {437, PlaylistZone::None},         {10000, PlaylistZone::None},
    };
    for (const Case& c : cases) {
        // Streaming c.x names the failing coordinate, since every case runs inside one test.
        EXPECT_EQ(playlistZoneAt(c.x), c.zone) << c.x;
    }
}

// The slots run 18 to 22 in the same order the zones lie along x, and None has no slot, marked by
// -1.
TEST(PlaylistZonesTest, HintsFollowTheZonesInOrder) {
    EXPECT_EQ(playlistZoneHintSlot(PlaylistZone::None), -1);
    EXPECT_EQ(playlistZoneHintSlot(PlaylistZone::Play), 18);
    EXPECT_EQ(playlistZoneHintSlot(PlaylistZone::Rate), 19);
    EXPECT_EQ(playlistZoneHintSlot(PlaylistZone::Information), 20);
    EXPECT_EQ(playlistZoneHintSlot(PlaylistZone::AddToLibrary), 21);
    EXPECT_EQ(playlistZoneHintSlot(PlaylistZone::Remove), 22);
}

// An empty name becomes "Playlist" and an empty last part becomes "Items". The count is printed in
// brackets as given, zero included.
TEST(PlaylistZonesTest, EditorCaptionFallsBackForEmptyParts) {
    EXPECT_EQ(playlistEditorCaption("", 3, ""), "Playlist - [3] Items");
    EXPECT_EQ(playlistEditorCaption("Liste", 0, "Titel"), "Liste - [0] Titel");
    EXPECT_EQ(playlistEditorCaption("", 500, "Titel"), "Playlist - [500] Titel");
}

}  // namespace
}  // namespace brisk
