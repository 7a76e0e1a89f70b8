#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace brisk {

class RecordFile;

// ratings.dat: fixed records of a length byte, 255 path bytes and a little-endian int32
// rating, no header.
inline constexpr std::size_t kRatingRecordSize = 260;
inline constexpr int kMinRating = 1;
inline constexpr int kMaxRating = 5;

struct RatingRecord {
    std::string path;  // at most 255 bytes
    int rating = kMinRating;
};

// A record's bytes: the path cut to 255 bytes, zeros past it, the rating held to 1..5.
std::string encodeRatingRecord(const std::string& path, int rating);
// A record read back; its rating is held to 1..5 whatever the file holds.
RatingRecord decodeRatingRecord(std::string_view bytes);

// The rating of the first record whose path is the path's key (exact, case-sensitive), or 0
// when none matches or the file cannot be read.
int lookupRating(const RecordFile& file, const std::string& path);
// Replaces the rating of the matching record, or appends a record when there is none.
FileError storeRating(RecordFile& file, const std::string& path, int rating);

}  // namespace brisk
