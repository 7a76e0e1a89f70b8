/*
 * Maps an x position on a playlist row to its clickable zone and hint slot through one table of
 * inclusive spans, and builds the editor's caption.
 */
#include "playlist/playlist_zones.h"

#include <array>

namespace brisk {

namespace {

struct ZoneSpan {
    int first;
    int last;
    PlaylistZone zone;
    int hintSlot;
};

// Spans are tried in order, and the gaps between them give None. For example, x = 300 gives Rate
// with hint slot 19, while x = 100 gives None.
constexpr std::array<ZoneSpan, 5> kZones{{
    {2, 12, PlaylistZone::Play, 18},
    {260, 312, PlaylistZone::Rate, 19},
    {316, 326, PlaylistZone::Information, 20},
    {336, 346, PlaylistZone::AddToLibrary, 21},
    {426, 436, PlaylistZone::Remove, 22},
}};

}  // namespace

PlaylistZone playlistZoneAt(int x) {
    for (const ZoneSpan& span : kZones) {
        if (x >= span.first && x <= span.last) {
            return span.zone;
        }
    }
    return PlaylistZone::None;
}

int playlistZoneHintSlot(PlaylistZone zone) {
    for (const ZoneSpan& span : kZones) {
        if (span.zone == zone) {
            return span.hintSlot;
        }
    }
    return -1;
}

std::string playlistEditorCaption(const std::string& title, int count, const std::string& items) {
    // For example, ("", 12, "Files") gives "Playlist - [12] Files".
    return (title.empty() ? std::string("Playlist") : title) + " - [" + std::to_string(count) +
           "] " + (items.empty() ? std::string("Items") : items);
}

}  // namespace brisk
