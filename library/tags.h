#pragma once

#include <string>

#include "types/records.h"

namespace brisk {

// Tag lookups over an entry's clip info: the first slot whose lower-cased name contains the
// word and whose value is not empty; "Unknown" when none.
std::string genreOf(const StreamInfob& entry);
std::string albumOf(const StreamInfob& entry);
std::string artistOrAuthorOf(const StreamInfob& entry);
// The year: a slot whose name contains "year" or "date".
std::string yearOf(const StreamInfob& entry);
// The library's title: the title tag, else the first 30 characters of the file name.
std::string libraryTitleOf(const StreamInfob& entry, const std::string& fileName);
// "Author: " for a video, else "Artist: ", then the first 20 characters of the first slot
// named exactly "artist" or "author" (any case), or "Unknown".
std::string tileArtistLine(const StreamInfob& entry);

}  // namespace brisk
