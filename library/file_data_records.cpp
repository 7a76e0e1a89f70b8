/*
 * Converts one fd.dat record between its fixed 720-byte layout and a FileDataRecord. Each value is
 * a four-byte integer at a fixed offset, written by putInt32 and read by int32At, and the path is
 * a one-byte length followed by its bytes. Decoding clamps each slider value into 0..1000 and the
 * bookmark count into 0..100, so a decoded record always keeps the ranges in the header.
 * resetFileDataGroup edits stored bytes in place instead of decoding and re-encoding them.
 */
#include "library/file_data_records.h"

#include <algorithm>
#include <cstdint>

namespace brisk {

namespace {

// Layout: 100 bookmark slots of 4 bytes fill 0..399, the length byte sits at 400, and up to 255
// path bytes end at 655. The count is at 656..659, 10 equalizer values at 660..699, 4 colours at
// 700..715 and the volume at 716..719, which ends exactly at 720.
constexpr std::size_t kBookmarksAt = 0;
constexpr std::size_t kPathLengthAt = 400;
constexpr std::size_t kPathAt = 401;
constexpr std::size_t kCountAt = 656;
constexpr std::size_t kEqualizerAt = 660;
constexpr std::size_t kColoursAt = 700;
constexpr std::size_t kVolumeAt = 716;

// A stored value outside 0..1000 is pulled to the nearer end, so -5 reads as 0 and 4000 reads as
// 1000.
int position(const std::string& bytes, std::size_t at) {
    return std::clamp<int32_t>(int32At(bytes, at), 0, 1000);
}

}  // namespace

std::string encodeFileDataRecord(const FileDataRecord& record) {
    std::string bytes(kFileDataRecordSize, '\0');
    // Bookmarks past the 100th are dropped, and the count stored below is the number actually
    // written.
    const std::size_t count = std::min(record.bookmarks.size(), kMaxBookmarks);
    for (std::size_t i = 0; i < count; ++i) {
        putInt32(bytes, kBookmarksAt + 4 * i, record.bookmarks[i]);
    }
    // The stored path is the key recordPathKey makes, not the path as given; its length goes in
    // the single byte at 400.
    const std::string path = recordPathKey(record.path);
    bytes[kPathLengthAt] = static_cast<char>(path.size());
    std::copy(path.begin(), path.end(), bytes.begin() + kPathAt);
    putInt32(bytes, kCountAt, static_cast<int32_t>(count));
    // Equalizer and colours are fixed-size arrays, so all 10 and all 4 slots are written every
    // time.
    for (std::size_t i = 0; i < record.equalizer.size(); ++i) {
        putInt32(bytes, kEqualizerAt + 4 * i, record.equalizer[i]);
    }
    for (std::size_t i = 0; i < record.colours.size(); ++i) {
        putInt32(bytes, kColoursAt + 4 * i, record.colours[i]);
    }
    putInt32(bytes, kVolumeAt, record.volume);
    return bytes;
}

std::string fileDataRecordPath(const std::string& bytes) {
    // Only a whole record has a path; any other size gives an empty string.
    if (bytes.size() != kFileDataRecordSize) {
        return {};
    }
    // The length byte is read unsigned, so it is 0..255, and 401 + 255 stays inside the 720 bytes.
    const auto length = static_cast<unsigned char>(bytes[kPathLengthAt]);
    return bytes.substr(kPathAt, length);
}

FileDataRecord decodeFileDataRecord(const std::string& bytes) {
    FileDataRecord r;
    if (bytes.size() != kFileDataRecordSize) {
        return r;
    }
    r.path = fileDataRecordPath(bytes);
    // A stored count below 0 gives no bookmarks and one above 100 gives 100; slots past the count
    // are never read.
    const auto count = static_cast<std::size_t>(
        std::clamp<int32_t>(int32At(bytes, kCountAt), 0, static_cast<int32_t>(kMaxBookmarks)));
    r.bookmarks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        r.bookmarks.push_back(position(bytes, kBookmarksAt + 4 * i));
    }
    for (std::size_t i = 0; i < r.equalizer.size(); ++i) {
        r.equalizer[i] = position(bytes, kEqualizerAt + 4 * i);
    }
    for (std::size_t i = 0; i < r.colours.size(); ++i) {
        r.colours[i] = position(bytes, kColoursAt + 4 * i);
    }
    r.volume = position(bytes, kVolumeAt);
    return r;
}

void resetFileDataGroup(std::string& bytes, FileDataGroup group) {
    if (bytes.size() != kFileDataRecordSize) {
        return;
    }
    // A default-constructed record supplies the neutral values: volume 1000, colours all 0 and
    // equalizer all 500.
    const FileDataRecord neutral;
    // Path and bookmarks have no group and are never reset here.
    switch (group) {
        case FileDataGroup::Volume:
            putInt32(bytes, kVolumeAt, neutral.volume);
            break;
        case FileDataGroup::Colours:
            for (std::size_t i = 0; i < neutral.colours.size(); ++i) {
                putInt32(bytes, kColoursAt + 4 * i, neutral.colours[i]);
            }
            break;
        case FileDataGroup::Equalizer:
            for (std::size_t i = 0; i < neutral.equalizer.size(); ++i) {
                putInt32(bytes, kEqualizerAt + 4 * i, neutral.equalizer[i]);
            }
            break;
    }
}

}  // namespace brisk
