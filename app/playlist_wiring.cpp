/*
 * Connects the main window's playlist box and the playlist editor (TForm5) to the playlist
 * operations. The box's row press, double-click and pointer movement pass the row and x on
 * unchanged. In the editor, the buttons import files or pop up a menu beside themselves. The menu
 * items delete rows or change the selection. A double-click plays the path stored under PathRole.
 * Closing the editor unchecks the main window's ShowPlaylist1 item.
 */
#include "app/playlist_wiring.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "app/dispatcher.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "playlist/playlist_actions.h"
#include "playlist/playlist_box.h"
#include "playlist/tform5.h"

namespace brisk {

namespace {

enum class Selection { All, None, Toggle };

// All selects every row, None clears every row, and Toggle inverts each row: with rows {0} of 3
// selected, Toggle leaves {1, 2}.
void selectEditorRows(TForm5& editor, Selection how) {
    QListWidget* files = editor.files;
    for (int i = 0; i < files->count(); ++i) {
        QListWidgetItem* item = files->item(i);
        item->setSelected(how == Selection::All ||
                          (how == Selection::Toggle && !item->isSelected()));
    }
}

void popUpBesideButton(TForm5& editor, QMenu* menu, QPushButton* button, int dx) {
    // The point is the editor's position plus the button's position, shifted right by dx and 30
    // pixels up; Button3 uses dx 50.
    menu->popup(QPoint(editor.x() + button->x() + dx, editor.y() + button->y() - 30));
}

void wirePlaylistBox(AppContext& ctx, PlaylistBox* box) {
    QObject::connect(box, &PlaylistBox::rowPressed, box,
                     [&ctx](int row, int x) { onPlaylistRowPressed(ctx, row, x); });
    QObject::connect(box, &PlaylistBox::rowDoubleClicked, box,
                     [&ctx](int row, int x) { onPlaylistRowDoubleClicked(ctx, row, x); });
    QObject::connect(box, &PlaylistBox::pointerMoved, box,
                     [&ctx](int row, int x) { onPlaylistPointerMoved(ctx, row, x); });
}

void wireEditor(AppContext& ctx, Windows& windows) {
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
    on(e.DeleteAll1, [&ctx] { clearFromEditor(ctx); });
    // The flag picks which rows go: true for the selected ones, false for the deselected ones.
    on(e.DeleteSelected1, [&ctx] { removeEditorRows(ctx, true); });
    on(e.DeleteDeselected1, [&ctx] { removeEditorRows(ctx, false); });
    on(e.SelectAll1, [&e] { selectEditorRows(e, Selection::All); });
    on(e.SelectNone1, [&e] { selectEditorRows(e, Selection::None); });
    on(e.ToggleSelections1, [&e] { selectEditorRows(e, Selection::Toggle); });
    QObject::connect(e.files, &QListWidget::itemDoubleClicked, &e, [&ctx](QListWidgetItem* item) {
        // The path is read as raw bytes from the item's PathRole data, not from its shown text.
        playEditorEntry(ctx, item->data(TForm5::PathRole).toByteArray().toStdString());
    });
    QObject::connect(&e, &TForm5::closed, &e,
                     [&windows] { windows.form1->ShowPlaylist1->setChecked(false); });
}

}  // namespace

void wirePlaylistViews(AppContext& ctx, Windows& windows) {
    wirePlaylistBox(ctx, windows.form1->edtPlaylist);
    wireEditor(ctx, windows);
}

}  // namespace brisk
