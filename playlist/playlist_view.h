#pragma once

#include <string>
#include <vector>

namespace brisk {

// A playlist entry as a row shows it. Texts are bytes.
struct PlaylistRow {
    std::string path;
    std::string name;    // the file name
    std::string length;  // empty until the entry is scanned
    int rating = 0;
};

// A row of the playlist editor: the entry it stands for and whether the user selected it.
struct EditorRow {
    std::string path;
    bool selected = false;
};

// What the playlist's controllers need of the windows.
class PlaylistView {
public:
    virtual ~PlaylistView() = default;

    // The playlist's rows in the main window: all of them, one whose entry changed (a row the
    // view does not have is ignored), one taken out.
    virtual void showRows(const std::vector<PlaylistRow>& rows) = 0;
    virtual void showRow(int index, const PlaylistRow& row) = 0;
    virtual void removeRow(int index) = 0;

    // The playlist editor's rows and caption, and its rows as they stand now.
    virtual void showEditor(const std::vector<PlaylistRow>& rows, const std::string& caption) = 0;
    virtual std::vector<EditorRow> editorRows() = 0;

    // Asks the user for files; nothing when the dialog is cancelled.
    virtual std::vector<std::string> chooseFiles(const std::string& title,
                                                 const std::string& filter) = 0;

    // The menu's choices: clear the playlist when files are opened, restore it at start-up.
    virtual bool clearsPlaylistOnOpen() = 0;
    virtual bool remembersPlaylist() = 0;

    // Shows the lower view chosen in the context's view mode.
    virtual void showViewMode() = 0;

    // The status line, where moves over a row's icons show their hints.
    virtual std::string statusText() = 0;
    virtual void setStatusText(const std::string& text) = 0;

    // The media information window, for playlist entry `index`.
    virtual void showMediaInformation(int index) = 0;
};

}  // namespace brisk
