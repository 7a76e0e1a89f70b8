#include "playlist/playlist_ops.h"

#include <QFileDialog>
#include <QListWidget>

#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "engine/playback.h"
#include "engine/playback_rules.h"
#include "engine/scanner.h"
#include "platform/system.h"
#include "platform/text.h"
#include "playlist/playlist_box.h"
#include "playlist/playlist_model.h"
#include "playlist/playlist_zones.h"
#include "playlist/tform5.h"
#include "skin/button_engine.h"
#include "video/view_mode.h"

namespace brisk {

namespace {

constexpr int kImportDebounceMs = 2000;

// Entries 84 and 85 of the language file. Slots 7 and 8 also receive them, but the media
// information captions overwrite those.
constexpr std::size_t kEditorTitleSlot = 24;
constexpr std::size_t kEditorItemsSlot = 25;

QString rowText(const StreamInfob& entry) {
    return displayText(fileNameOf(entry.path));
}

// A row of the playlist view: the file name, with the length and rating for drawing.
void fillRow(QListWidgetItem& item, const StreamInfob& entry) {
    item.setText(rowText(entry));
    item.setData(PlaylistBox::LengthRole, displayText(entry.lengthText));
    item.setData(PlaylistBox::RatingRole, static_cast<int>(entry.rating));
}

}  // namespace

void playlistAdd(AppContext& ctx, const std::string& path) {
    if (path.empty()) {
        return;
    }
    if (addEntry(ctx.playlist, path)) {
        queueForScan(ctx, static_cast<int>(ctx.playlist.entries.size()) - 1, ScanKind::Playlist);
    }
}

void playlistRemove(AppContext& ctx, int index) {
    Windows& windows = *ctx.windows;
    PlaylistTable& t = ctx.playlist;
    if (index < 0 || index >= static_cast<int>(t.entries.size())) {
        return;
    }
    noteScanRemoval(ctx, t.entries[static_cast<std::size_t>(index)].path, ScanKind::Playlist);
    RemoveOutcome outcome = removeEntry(t, index);
    if (outcome.wasCurrent && ctx.playback.playing) {
        ctx.settings.stopOnPurpose = true;
        stopEngine(ctx);
    }
    delete windows.form1->edtPlaylist->takeItem(index);
}

void playlistClear(AppContext& ctx) {
    if (ctx.playback.playing) {
        stopEngine(ctx);
    }
    // Queued entries of the old list are not scanned; a result of the running scan finds no
    // entry with its path and is dropped.
    ctx.scanner.queue.dropWaiting(ScanKind::Playlist);
    clearEntries(ctx.playlist);
    refreshPlaylistRows(ctx);
}

void playlistSort(AppContext& ctx, int kind) {
    sortEntries(ctx.playlist, kind);
    refreshPlaylistRows(ctx);
}

void refreshPlaylistRows(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    QListWidget* list = windows.form1->edtPlaylist;
    list->setUpdatesEnabled(false);
    list->clear();
    for (const BTPlaylist& entry : ctx.playlist.entries) {
        auto* item = new QListWidgetItem;
        fillRow(*item, entry);
        list->addItem(item);
    }
    list->setUpdatesEnabled(true);
}

void refreshPlaylistRow(AppContext& ctx, int index) {
    Windows& windows = *ctx.windows;
    QListWidget* list = windows.form1->edtPlaylist;
    if (index < 0 || index >= list->count() ||
        index >= static_cast<int>(ctx.playlist.entries.size())) {
        return;
    }
    fillRow(*list->item(index), ctx.playlist.entries[static_cast<std::size_t>(index)]);
}

void refreshWithEditor(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    TForm5& editor = *windows.form5;
    editor.files->setUpdatesEnabled(false);
    editor.files->clear();
    for (const BTPlaylist& entry : ctx.playlist.entries) {
        auto* item = new QListWidgetItem(rowText(entry));
        item->setData(TForm5::PathRole, QByteArray::fromStdString(entry.path));
        editor.files->addItem(item);
    }
    editor.files->setUpdatesEnabled(true);
    editor.setWindowTitle(displayText(playlistEditorCaption(
        ctx.messages[kEditorTitleSlot], static_cast<int>(ctx.playlist.entries.size()),
        ctx.messages[kEditorItemsSlot])));
    refreshPlaylistRows(ctx);
}

void importFiles(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    if (!debounceElapsed(tickCount(), ctx.lastImportTick, kImportDebounceMs)) {
        return;
    }
    QStringList chosen = QFileDialog::getOpenFileNames(
        windows.form1, "Import Files", QString(),
        "All Media files (*.mp3 *.wma *.wav *.mid *.midi *.mp1 *.mp2 *.ac3 *.m4a *.ogg *.flac "
        "*.avi *.mpg *.mpeg *.mpe *.divx *.vob *.wmv *.mov *.ogm *.3gp *.mpv *.mp4 *.m4v *.mkv "
        "*.asf *.flv *.m1v *.m2v *.bmp *.jpg *.gif *.png);;"
        "Audio files (*.mp3 *.wma *.wav *.mid *.midi *.mp1 *.mp2 *.ac3 *.m4a *.ogg *.flac);;"
        "Video files (*.avi *.mpg *.mpeg *.mpe *.divx *.vob *.wmv *.mov *.ogm *.3gp *.mpv *.mp4 "
        "*.m4v *.mkv *.asf *.flv *.m1v *.m2v);;"
        "Pictures (*.bmp *.jpg *.gif *.png);;"
        "All files(*.*) (*)");
    if (chosen.isEmpty()) {
        return;
    }
    std::vector<std::string> paths;
    for (const QString& p : chosen) {
        paths.push_back(QFile::encodeName(p).toStdString());
    }
    importChosenFiles(ctx, paths);
}

void importChosenFiles(AppContext& ctx, const std::vector<std::string>& paths) {
    Windows& windows = *ctx.windows;
    ctx.lastImportTick = tickCount();
    if (windows.form1->ClearPlaylistonfileOpen1->isChecked()) {
        playlistClear(ctx);
    }
    int first = static_cast<int>(ctx.playlist.entries.size());
    for (const std::string& p : paths) {
        playlistAdd(ctx, p);
    }
    if (static_cast<int>(ctx.playlist.entries.size()) > first) {
        ctx.playlist.keyIndex = first;
        playIndex(ctx, first);
    }
    refreshWithEditor(ctx);
    if (ctx.viewMode != ViewPlaylist) {
        toggleView(ctx, ViewPlaylist);
    }
}

void toggleView(AppContext& ctx, int viewMode) {
    Windows& windows = *ctx.windows;
    static constexpr int kViewButtons[] = {19, 20, 36, 69};
    ctx.viewMode = ctx.viewMode == viewMode ? ViewNone : viewMode;
    if (ctx.viewMode == ViewNone) {
        clearGroup(ctx.skin, ctx.skin.viewButtons);
    } else {
        selectInGroup(ctx.skin, ctx.skin.viewButtons, kViewButtons[ctx.viewMode]);
    }
    applyViewMode(ctx, *windows.form1);
}

}  // namespace brisk
