/*
 * Reads and writes ratings.dat records. A record is encoded from a path and a rating and decoded
 * back. It is found by a linear scan that compares each record's stored path with the path's
 * 255-byte key. lookupRating and storeRating share that scan. storeRating overwrites the first
 * match in place or writes at the end, so the file keeps one record per key as long as every write
 * goes through it.
 */
#include "library/rating_records.h"

#include <algorithm>
#include <cstdint>

#include "library/record_bytes.h"
#include "platform/record_file.h"

namespace brisk {

namespace {

// The rating follows the length byte and the whole 255-byte path field, so it starts at byte 256.
constexpr std::size_t kRatingOffset = 1 + kRecordPathLength;
constexpr int64_t kNoRecord = -1;

// Index of the first record keyed by `key` (left in `scratch`), or kNoRecord; a record that
// cannot be read ends the search with its error.
int64_t findRecord(const RecordFile& file, const std::string& key, std::string& scratch,
                   FileError& error) {
    const int64_t count = file.count();
    for (int64_t i = 0; i < count; ++i) {
        error = file.read(i, scratch);
        if (error) {
            return kNoRecord;
        }
        // The length byte limits the compare to the stored path, so the zero padding behind it
        // plays no part.
        const auto length = static_cast<unsigned char>(scratch[0]);
        if (length == key.size() && scratch.compare(1, length, key) == 0) {
            return i;
        }
    }
    return kNoRecord;
}

}  // namespace

std::string encodeRatingRecord(const std::string& path, int rating) {
    const std::string key = recordPathKey(path);
    std::string bytes(kRatingRecordSize, '\0');
    bytes[0] = static_cast<char>(key.size());
    key.copy(bytes.data() + 1, key.size());
    putInt32(bytes, kRatingOffset, std::clamp(rating, kMinRating, kMaxRating));
    return bytes;
}

RatingRecord decodeRatingRecord(std::string_view bytes) {
    RatingRecord record;
    // A short buffer yields the default record, with an empty path and rating 1.
    if (bytes.size() < kRatingRecordSize) {
        return record;
    }
    const auto length = static_cast<unsigned char>(bytes[0]);
    record.path.assign(bytes.substr(1, length));
    record.rating = std::clamp<int32_t>(int32At(bytes, kRatingOffset), kMinRating, kMaxRating);
    return record;
}

int lookupRating(const RecordFile& file, const std::string& path) {
    std::string bytes;
    FileError error;
    const int64_t at = findRecord(file, recordPathKey(path), bytes, error);
    return at == kNoRecord ? 0 : decodeRatingRecord(bytes).rating;
}

FileError storeRating(RecordFile& file, const std::string& path, int rating) {
    std::string bytes;
    FileError error;
    int64_t at = findRecord(file, recordPathKey(path), bytes, error);
    if (error) {
        return error;  // appending could leave a second record behind the one not read
    }
    if (at == kNoRecord) {
        at = file.count();
    }
    return file.write(at, encodeRatingRecord(path, rating));
}

}  // namespace brisk
