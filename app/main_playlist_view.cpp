/*
 * Shows the playlist in the main window's list and in the playlist editor, and reads the editor's
 * selection back for the playlist code. The editor keeps each file's path as raw bytes alongside
 * its display name, so the paths it returns match those it was given. It also answers the
 * playlist's menu choices and status text, and opens the file dialog.
 */
#include "app/main_playlist_view.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>

#include "app/tform1.h"
#include "app/windows.h"
#include "platform/text.h"
#include "playlist/playlist_box.h"
#include "playlist/tform5.h"
#include "video/view_mode.h"
#include "windows/media_info.h"

namespace brisk {

namespace {

// Name, length and rating go into the roles that the playlist box reads to draw a row.
void fillRow(QListWidgetItem& item, const PlaylistRow& row) {
    item.setText(displayText(row.name));
    item.setData(PlaylistBox::LengthRole, displayText(row.length));
    item.setData(PlaylistBox::RatingRole, row.rating);
}

}  // namespace

void MainPlaylistView::showRows(const std::vector<PlaylistRow>& rows) {
    QListWidget* list = windows_.form1->edtPlaylist;
    // Updates are off while the list is rebuilt, so it repaints once and not after each item.
    list->setUpdatesEnabled(false);
    list->clear();
    for (const PlaylistRow& row : rows) {
        auto* item = new QListWidgetItem;
        fillRow(*item, row);
        list->addItem(item);
    }
    list->setUpdatesEnabled(true);
}

void MainPlaylistView::showRow(int index, const PlaylistRow& row) {
    QListWidget* list = windows_.form1->edtPlaylist;
    // An index outside the list is ignored.
    if (index >= 0 && index < list->count()) {
        fillRow(*list->item(index), row);
    }
}

void MainPlaylistView::removeRow(int index) {
    // An index outside the list gives no item, and deleting null does nothing.
    delete windows_.form1->edtPlaylist->takeItem(index);
}

void MainPlaylistView::showEditor(const std::vector<PlaylistRow>& rows,
                                  const std::string& caption) {
    TForm5& editor = *windows_.form5;
    editor.files->setUpdatesEnabled(false);
    editor.files->clear();
    for (const PlaylistRow& row : rows) {
        auto* item = new QListWidgetItem(displayText(row.name));
        // The path is kept as its bytes, not display text, so editorRows hands back exactly the
        // path given.
        item->setData(TForm5::PathRole, QByteArray::fromStdString(row.path));
        editor.files->addItem(item);
    }
    editor.files->setUpdatesEnabled(true);
    editor.setWindowTitle(displayText(caption));
}

std::vector<EditorRow> MainPlaylistView::editorRows() {
    QListWidget* files = windows_.form5->files;
    std::vector<EditorRow> rows;
    rows.reserve(static_cast<std::size_t>(files->count()));
    // One row per item in list order, with whether the user selected it.
    for (int i = 0; i < files->count(); ++i) {
        const QListWidgetItem* item = files->item(i);
        rows.push_back(
            {item->data(TForm5::PathRole).toByteArray().toStdString(), item->isSelected()});
    }
    return rows;
}

std::vector<std::string> MainPlaylistView::chooseFiles(const std::string& title,
                                                       const std::string& filter) {
    const QStringList chosen = QFileDialog::getOpenFileNames(
        windows_.form1, QString::fromStdString(title), QString(), QString::fromStdString(filter));
    std::vector<std::string> paths;
    for (const QString& p : chosen) {
        // Names are converted to the file system's local encoding; a cancelled dialog gives an
        // empty list.
        paths.push_back(QFile::encodeName(p).toStdString());
    }
    return paths;
}

bool MainPlaylistView::clearsPlaylistOnOpen() {
    return windows_.form1->ClearPlaylistonfileOpen1->isChecked();
}

bool MainPlaylistView::remembersPlaylist() {
    return windows_.form1->RememberPlaylist1->isChecked();
}

void MainPlaylistView::showViewMode() {
    applyViewMode(ctx_);
}

std::string MainPlaylistView::statusText() {
    return bytesOf(windows_.form1->lblStatus->text());
}

void MainPlaylistView::setStatusText(const std::string& text) {
    windows_.form1->lblStatus->setText(displayText(text));
}

void MainPlaylistView::showMediaInformation(int index) {
    // Unlike the library view, this passes true.
    showMediaInfo(ctx_, index, true);
}

}  // namespace brisk
