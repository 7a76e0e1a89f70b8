/*
 * Remembers for each media file its bookmarks and, as the user's remember choices allow, its
 * equalizer gains, colour sliders and volume, as fixed-size records in bin/save/fd.dat matched by
 * path key. applyPerFileMemory reads the record when a source becomes current and pushes its
 * values into the sliders and the engine. savePerFileMemory writes the current values back once,
 * guarded by the saved flag. The record file's open, read and write calls return a true value on
 * error.
 */
#include "library/per_file_memory.h"

#include <algorithm>

#include "context/context.h"
#include "engine/playback.h"
#include "platform/record_file.h"
#include "playlist/current_source.h"
#include "skin/skin_startup.h"
#include "skin/slider_engine.h"

namespace brisk {

namespace {

// Index of the record kept for the path, or the record count when there is none.
int64_t recordIndexFor(const RecordFile& file, const std::string& path, std::string& bytes) {
    const std::string key = recordPathKey(path);
    const int64_t count = file.count();
    for (int64_t i = 0; i < count; ++i) {
        if (file.read(i, bytes)) {
            break;  // an unreadable file: what follows cannot be found either
        }
        // Records match by the key recordPathKey derives from the path, not by the path itself.
        if (fileDataRecordPath(bytes) == key) {
            return i;
        }
    }
    // Returning the count tells the caller no record matched, which applyPerFileMemory checks with
    // index < count.
    return count;
}

RememberChoices rememberChoices(AppContext& ctx) {
    return ctx.perFileMemoryView ? ctx.perFileMemoryView->rememberChoices() : RememberChoices{};
}

bool fileLoaded(const AppContext& ctx) {
    // A file counts as loaded only while it plays, is not a still picture, and has a path to key
    // its record by.
    return ctx.playback.playing && !ctx.playback.stillPicture && !ctx.fileMemory.path.empty();
}

void applyEqualizer(AppContext& ctx, const std::array<int, 10>& bands) {
    if (ctx.settings.equalizer == bands) {
        return;  // the engine already plays with these gains
    }
    ctx.settings.equalizer = bands;
    repaintEqualizerAndColourSliders(ctx);
    equalizerApply(ctx);
}

void applyColours(AppContext& ctx, const std::array<int, 4>& colours) {
    ctx.colourSliders = colours;
    repaintEqualizerAndColourSliders(ctx);
    for (int which = 0; which < 4; ++which) {
        colourChanged(ctx, which);
    }
}

}  // namespace

std::string fileDataFile(const AppContext& ctx) {
    return ctx.path("bin/save/fd.dat");
}

bool canAddBookmark(const std::vector<int>& bookmarks, int position) {
    return bookmarks.size() < kMaxBookmarks &&
           std::find(bookmarks.begin(), bookmarks.end(), position) == bookmarks.end();
}

void addBookmark(AppContext& ctx) {
    // Positions are kept in 0..1000, and a duplicate position or a list already at kMaxBookmarks
    // is refused.
    const int position = std::clamp(ctx.playback.positionValue, 0, 1000);
    if (!fileLoaded(ctx) || !canAddBookmark(ctx.fileMemory.bookmarks, position)) {
        return;
    }
    ctx.fileMemory.bookmarks.push_back(position);
    repaintPositionSliders(ctx);
}

void clearBookmarks(AppContext& ctx) {
    ctx.fileMemory.bookmarks.clear();
    repaintPositionSliders(ctx);
}

std::vector<int> bookmarksToDraw(const AppContext& ctx) {
    // Bookmarks are kept but not drawn while stopped or on a still picture.
    if (!ctx.playback.playing || ctx.playback.stillPicture) {
        return {};
    }
    return ctx.fileMemory.bookmarks;
}

void applyPerFileMemory(AppContext& ctx) {
    FileMemoryState& memory = ctx.fileMemory;
    memory.bookmarks.clear();
    memory.path = currentSourcePath(ctx, currentSourceIndex(ctx));
    // Nothing is saved while the record is applied: a restart for its equalizer stops the
    // engine, and the file's values are not all in place yet.
    memory.saved = true;
    RecordFile file;
    std::string bytes;
    if (!memory.path.empty() && !file.open(fileDataFile(ctx), kFileDataRecordSize) &&
        recordIndexFor(file, memory.path, bytes) < file.count()) {
        file.close();
        const FileDataRecord record = decodeFileDataRecord(bytes);
        memory.bookmarks = record.bookmarks;
        const RememberChoices remember = rememberChoices(ctx);
        // Each group is applied only when its remember choice is on; the others keep their present
        // values.
        if (remember.equalizer) {
            applyEqualizer(ctx, record.equalizer);
        }
        if (remember.colours) {
            applyColours(ctx, record.colours);
        }
        if (remember.volume) {
            ctx.volume = record.volume;
            setSliderValue(ctx.skin, 1, ctx.volume);
        }
    }
    // A file with a path is now marked unsaved, so the next savePerFileMemory writes its record;
    // with no path, nothing is ever saved.
    memory.saved = memory.path.empty();
    repaintPositionSliders(ctx);
}

void savePerFileMemory(AppContext& ctx) {
    FileMemoryState& memory = ctx.fileMemory;
    if (memory.saved) {
        return;
    }
    // The flag is set before opening, so a file that fails to open is not retried on every later
    // save.
    memory.saved = true;
    RecordFile file;
    if (file.open(fileDataFile(ctx), kFileDataRecordSize)) {
        return;
    }
    std::string bytes;
    const int64_t index = recordIndexFor(file, memory.path, bytes);
    const RememberChoices remember = rememberChoices(ctx);
    FileDataRecord record;
    record.path = memory.path;
    record.bookmarks = memory.bookmarks;
    // Groups that are not remembered are written with FileDataRecord's default values.
    if (remember.equalizer) {
        record.equalizer = ctx.settings.equalizer;
    }
    if (remember.colours) {
        record.colours = ctx.colourSliders;
    }
    if (remember.volume) {
        record.volume = ctx.volume;
    }
    // A failed write loses this file's record; the others are never touched.
    (void)file.write(index, encodeFileDataRecord(record));
}

FileError clearSavedGroup(const std::string& fdPath, FileDataGroup group) {
    RecordFile file;
    if (FileError e = file.open(fdPath, kFileDataRecordSize)) {
        return e;
    }
    const int64_t count = file.count();
    std::string bytes;
    // The first failing read or write stops the loop and is returned, and the records before it
    // stay reset.
    for (int64_t i = 0; i < count; ++i) {
        if (FileError e = file.read(i, bytes)) {
            return e;
        }
        resetFileDataGroup(bytes, group);
        if (FileError e = file.write(i, bytes)) {
            return e;
        }
    }
    return std::nullopt;
}

}  // namespace brisk
