/*
 * Helpers for the per-engine media record: they clear it, copy what it holds into a stream info
 * record, and fall back on a tags-only scan's clip info.
 */
#include "engine/media_record.h"

#include <algorithm>

namespace brisk {

void resetMediaRecord(MediaRecord& media) {
    media = MediaRecord{};
}

void copyToStreamInfo(const MediaRecord& media, StreamInfob& info) {
    info.demuxer = media.demuxer;
    info.lengthText = media.lengthText;
    // The stream info keeps video presence as the integer 1 or 0.
    info.hasVideo = media.hasVideo ? 1 : 0;
    info.videoFps = media.frameRate;
    info.videoRatio = media.ratio;
    info.videoFormat = media.videoFormat;
    info.videoCodec = media.videoCodec;
    info.videoBitrate = media.videoBitrate;
    info.videoWidth = media.videoWidth;
    info.videoHeight = media.videoHeight;
    info.audioFormat = media.audioFormat;
    info.audioCodec = media.audioCodec;
    info.audioBitrate = media.audioBitrate;
    info.audioRate = media.audioRate;
    info.audioChannels = media.audioChannels;
    info.clipInfo = media.clipInfo;
}

bool hasClipInfo(const MediaRecord& media) {
    return std::any_of(media.clipInfo.begin(), media.clipInfo.end(), [](const ClipInfo& slot) {
        return !slot.name.empty() || !slot.value.empty();
    });
}

void takeTagsIfNone(MediaRecord& media, const MediaRecord& tagsScan) {
    // The clip info is taken as one block, so a single filled slot in the full scan keeps all ten
    // of its own slots.
    if (!hasClipInfo(media)) {
        media.clipInfo = tagsScan.clipInfo;
    }
}

}  // namespace brisk
