#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brisk {

// The record files keyed by path (ratings.dat, fd.dat) keep and compare a path's first 255
// bytes, and hold little-endian 32-bit integers.
inline constexpr std::size_t kRecordPathLength = 255;

inline std::string recordPathKey(const std::string& path) {
    return path.substr(0, std::min(path.size(), kRecordPathLength));
}

inline int32_t int32At(std::string_view bytes, std::size_t at) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return static_cast<int32_t>(v);
}

inline void putInt32(std::string& bytes, std::size_t at, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

}  // namespace brisk
