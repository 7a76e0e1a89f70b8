#pragma once

#include <string>

namespace brisk {

// The clickable pieces of a playlist row, by horizontal position.
enum class PlaylistZone { None, Play, Rate, Information, AddToLibrary, Remove };

// The zone at x (the list's client coordinates); limits are inclusive.
PlaylistZone playlistZoneAt(int x);

// Slot of the zone's hint in the language message table, or -1 for no zone.
int playlistZoneHintSlot(PlaylistZone zone);

// The editor's caption: "<title> - [<count>] <items>", with "Playlist" and "Items" standing in
// for empty parts.
std::string playlistEditorCaption(const std::string& title, int count, const std::string& items);

}  // namespace brisk
