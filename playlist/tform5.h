#pragma once

#include <QWidget>

class QAction;
class QListWidget;
class QMenu;
class QPushButton;

namespace brisk {

// Playlist editor: a multi-select list of the playlist's file names with add, delete and
// select commands.
class TForm5 : public QWidget {
    Q_OBJECT

public:
    // Each row of `files` holds its entry's path (bytes) in this role.
    static constexpr int PathRole = Qt::UserRole + 1;

    explicit TForm5(QWidget* parent = nullptr);

    QListWidget* files = nullptr;
    QPushButton* Button1 = nullptr;  // Add
    QPushButton* Button2 = nullptr;  // Delete
    QPushButton* Button3 = nullptr;  // Select

    QMenu* PopupMenu2 = nullptr;
    QAction* DeleteAll1 = nullptr;
    QAction* DeleteSelected1 = nullptr;
    QAction* DeleteDeselected1 = nullptr;

    QMenu* PopupMenu3 = nullptr;
    QAction* SelectAll1 = nullptr;
    QAction* SelectNone1 = nullptr;
    QAction* ToggleSelections1 = nullptr;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace brisk
