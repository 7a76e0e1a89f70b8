#include "playlist/playlist_view_wiring.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "app/dispatcher.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "engine/playback.h"
#include "platform/text.h"
#include "playlist/playlist_box.h"
#include "playlist/playlist_ops.h"
#include "playlist/playlist_zones.h"
#include "playlist/tform5.h"
#include "skin/button_engine.h"
#include "windows/tform7.h"

namespace brisk {

namespace {

void actOnZone(AppContext& ctx, int row, PlaylistZone zone) {
    switch (zone) {
        case PlaylistZone::Play:
            playIndex(ctx, row);
            break;
        case PlaylistZone::Rate:
            openRateWindow(ctx, row);
            break;
        case PlaylistZone::Information:
            showMediaInformation(ctx, row);
            break;
        case PlaylistZone::AddToLibrary:
            copyToMediaLibrary(ctx, row);
            if (ctx.viewMode != ViewLibrary) {
                toggleView(ctx, ViewLibrary);
            }
            break;
        case PlaylistZone::Remove:
            playlistRemove(ctx, row);
            break;
        case PlaylistZone::None:
            break;
    }
}

// A second click inside a zone counts as one more click there; elsewhere it plays the row.
void onRowDoubleClicked(AppContext& ctx, int row, int x) {
    if (row < 0) {
        return;
    }
    PlaylistZone zone = playlistZoneAt(x);
    if (zone == PlaylistZone::None) {
        playIndex(ctx, row);
    } else {
        actOnZone(ctx, row, zone);
    }
}

void onPointerMoved(AppContext& ctx, int row, int x) {
    Windows& windows = *ctx.windows;
    hoverButton(ctx.skin, -1);
    QLabel* status = windows.form1->lblStatus;
    if (row < 0 || status->text() == QLatin1String("Opening ...")) {
        return;
    }
    int slot = playlistZoneHintSlot(playlistZoneAt(x));
    if (slot >= 0) {
        status->setText(displayText(ctx.messages[static_cast<std::size_t>(slot)]));
    }
}

// Index of the entry an editor row stands for, or -1 when the entry is gone.
int editorEntry(const AppContext& ctx, const QListWidgetItem* item) {
    const std::string path = item->data(TForm5::PathRole).toByteArray().toStdString();
    const auto& entries = ctx.playlist.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].path == path) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Removes the entries whose editor rows are (or are not) selected, last row first. Rows find
// their entries by path, so a list changed since the editor's last refresh loses no other entry.
void removeEditorRows(AppContext& ctx, bool selected) {
    Windows& windows = *ctx.windows;
    QListWidget* files = windows.form5->files;
    for (int i = files->count() - 1; i >= 0; --i) {
        QListWidgetItem* item = files->item(i);
        if (item->isSelected() == selected) {
            playlistRemove(ctx, editorEntry(ctx, item));
        }
    }
    refreshWithEditor(ctx);
}

enum class Selection { All, None, Toggle };

void selectEditorRows(Windows& windows, Selection how) {
    QListWidget* files = windows.form5->files;
    for (int i = 0; i < files->count(); ++i) {
        QListWidgetItem* item = files->item(i);
        item->setSelected(how == Selection::All ||
                          (how == Selection::Toggle && !item->isSelected()));
    }
}

void popUpBesideButton(TForm5& editor, QMenu* menu, QPushButton* button, int dx) {
    menu->popup(QPoint(editor.x() + button->x() + dx, editor.y() + button->y() - 30));
}

// The editor's rows are playlist entries, so it shows the playlist before playing: in the
// library view the play operation acts on the library.
void playFromEditor(AppContext& ctx, const QListWidgetItem* item) {
    int index = editorEntry(ctx, item);
    if (index < 0) {
        return;
    }
    if (ctx.viewMode == ViewLibrary) {
        toggleView(ctx, ViewPlaylist);
    }
    playIndex(ctx, index);
}

void wirePlaylistBox(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    PlaylistBox* box = windows.form1->edtPlaylist;
    QObject::connect(box, &PlaylistBox::rowPressed, box, [&ctx, &windows](int row, int x) {
        if (row >= 0) {
            actOnZone(ctx, row, playlistZoneAt(x));
        }
    });
    QObject::connect(box, &PlaylistBox::rowDoubleClicked, box,
                     [&ctx, &windows](int row, int x) { onRowDoubleClicked(ctx, row, x); });
    QObject::connect(box, &PlaylistBox::pointerMoved, box,
                     [&ctx, &windows](int row, int x) { onPointerMoved(ctx, row, x); });
}

void wireEditor(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    TForm5& e = *windows.form5;
    auto on = [&e](QAction* item, auto handler) {
        QObject::connect(item, &QAction::triggered, &e, handler);
    };
    QObject::connect(e.Button1, &QPushButton::clicked, &e,
                     [&ctx, &windows] { dispatchCommand(ctx, windows, Command::ImportFiles); });
    QObject::connect(e.Button2, &QPushButton::clicked, &e,
                     [&e] { popUpBesideButton(e, e.PopupMenu2, e.Button2, 0); });
    QObject::connect(e.Button3, &QPushButton::clicked, &e,
                     [&e] { popUpBesideButton(e, e.PopupMenu3, e.Button3, 50); });
    on(e.DeleteAll1, [&ctx, &windows] {
        playlistClear(ctx);
        refreshWithEditor(ctx);
    });
    on(e.DeleteSelected1, [&ctx, &windows] { removeEditorRows(ctx, true); });
    on(e.DeleteDeselected1, [&ctx, &windows] { removeEditorRows(ctx, false); });
    on(e.SelectAll1, [&windows] { selectEditorRows(windows, Selection::All); });
    on(e.SelectNone1, [&windows] { selectEditorRows(windows, Selection::None); });
    on(e.ToggleSelections1, [&windows] { selectEditorRows(windows, Selection::Toggle); });
    QObject::connect(e.files, &QListWidget::itemDoubleClicked, &e,
                     [&ctx, &windows](QListWidgetItem* item) { playFromEditor(ctx, item); });
    QObject::connect(&e, &TForm5::closed, &e,
                     [&windows] { windows.form1->ShowPlaylist1->setChecked(false); });
}

}  // namespace

void openRateWindow(AppContext&, int) {
    // The rate window is not built yet.
}

void showMediaInformation(AppContext& ctx, int) {
    ctx.windows->form7->show();  // filled by the media information window
}

void copyToMediaLibrary(AppContext&, int) {
    // The media library's copy is not built yet.
}

void wirePlaylistViews(AppContext& ctx) {
    wirePlaylistBox(ctx);
    wireEditor(ctx);
}

}  // namespace brisk
