#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "library/record_bytes.h"

namespace brisk {

inline constexpr std::size_t kFileDataRecordSize = 720;
inline constexpr std::size_t kMaxBookmarks = 100;

// What fd.dat remembers of one file. Every value is a slider position 0..1000; colours are
// hue, saturation, contrast and brightness.
struct FileDataRecord {
    std::string path;            // at most 255 bytes
    std::vector<int> bookmarks;  // at most 100
    std::array<int, 10> equalizer{500, 500, 500, 500, 500, 500, 500, 500, 500, 500};
    std::array<int, 4> colours{0, 0, 0, 0};
    int volume = 1000;

    bool operator==(const FileDataRecord&) const = default;
};

// The groups a record keeps only when asked to, and their values when not.
enum class FileDataGroup { Volume, Colours, Equalizer };

// The 720 bytes of a record; path bytes past its length and unused bookmark slots are zero.
std::string encodeFileDataRecord(const FileDataRecord& record);
// Reads a record of 720 bytes (anything else gives an empty record); counts and values out of
// their ranges are clamped into them.
FileDataRecord decodeFileDataRecord(const std::string& bytes);
// The path a record of 720 bytes is stored under.
std::string fileDataRecordPath(const std::string& bytes);
// Puts one group of a stored record back to its "not remembered" values, leaving every other
// byte as it is.
void resetFileDataGroup(std::string& bytes, FileDataGroup group);

}  // namespace brisk
