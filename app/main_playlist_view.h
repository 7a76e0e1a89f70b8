#pragma once

#include "playlist/playlist_view.h"

namespace brisk {

struct AppContext;
struct Windows;

// The windows as the playlist sees them: the main window's rows, menu and status line, the
// playlist editor, the open dialog and the media information window.
class MainPlaylistView : public PlaylistView {
public:
    MainPlaylistView(AppContext& ctx, Windows& windows) : ctx_(ctx), windows_(windows) {}

    void showRows(const std::vector<PlaylistRow>& rows) override;
    void showRow(int index, const PlaylistRow& row) override;
    void removeRow(int index) override;
    void showEditor(const std::vector<PlaylistRow>& rows, const std::string& caption) override;
    std::vector<EditorRow> editorRows() override;
    std::vector<std::string> chooseFiles(const std::string& title,
                                         const std::string& filter) override;
    bool clearsPlaylistOnOpen() override;
    bool remembersPlaylist() override;
    void showViewMode() override;
    std::string statusText() override;
    void setStatusText(const std::string& text) override;
    void showMediaInformation(int index) override;

private:
    AppContext& ctx_;
    Windows& windows_;
};

}  // namespace brisk
