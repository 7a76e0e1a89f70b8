#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "types/records.h"

namespace brisk {

// What the engine has told about the file it plays; one per engine kind.
struct MediaRecord {
    std::string demuxer;
    std::string fileName;
    std::string lengthText;
    bool hasVideo = false;
    std::string videoFormat;
    std::string videoCodec;
    int32_t videoBitrate = 0;
    int32_t videoWidth = 0;
    int32_t videoHeight = 0;
    double frameRate = 0;
    double ratio = 0;
    std::string audioFormat;
    std::string audioCodec;
    int32_t audioBitrate = 0;
    int32_t audioRate = 0;
    int32_t audioChannels = 0;
    std::array<ClipInfo, 10> clipInfo;
};

// Clears every field: texts empty, numbers 0, no video, all clip info empty.
void resetMediaRecord(MediaRecord& media);

// Copies every field into the record, except its path and rating.
void copyToStreamInfo(const MediaRecord& media, StreamInfob& info);

// Whether any clip info slot holds a name or a value.
bool hasClipInfo(const MediaRecord& media);

// The clip info of a scan that only read tags, taken when the full scan found none.
void takeTagsIfNone(MediaRecord& media, const MediaRecord& tagsScan);

}  // namespace brisk
