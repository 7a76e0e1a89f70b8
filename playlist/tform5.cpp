/*
 * Builds the playlist editor window in code. A white, multi-select list fills the top 313 pixels,
 * and three 75×24 buttons sit along y = 315. Two popup menus hold the delete and select actions,
 * and every widget gets an object name. The close handler emits closed() after the base handling.
 */
#include "playlist/tform5.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QPushButton>

#include "windows/controls.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const char* text, int x) {
    // All three buttons share y, width and height; only x changes, stepping 78 pixels (75 wide
    // plus a 3-pixel gap).
    return place(new QPushButton(QString::fromLatin1(text), parent), name, x, 315, 75, 24);
}

QAction* addItem(QMenu* menu, const char* name, const char* text) {
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

TForm5::TForm5(QWidget* parent) : QWidget(parent) {
    // This starting caption equals playlistEditorCaption for zero items with the default words.
    setUpDialogWindow(this, QStringLiteral("TForm5"), QStringLiteral("Playlist - [0] Items"), 241,
                      341, true);

    files = new QListWidget(this);
    files->setObjectName(QStringLiteral("files"));
    files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    files->setGeometry(0, 0, 241, 313);
    // The palette is set explicitly, so the list draws black text on white whatever the style.
    QPalette pal = files->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    files->setPalette(pal);

    Button1 = makeButton(this, "Button1", "Add", 5);
    Button2 = makeButton(this, "Button2", "Delete", 83);
    Button3 = makeButton(this, "Button3", "Select", 161);

    // Both menus are parented to the form, so Qt deletes them along with it.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    DeleteAll1 = addItem(PopupMenu2, "DeleteAll1", "Delete All");
    DeleteSelected1 = addItem(PopupMenu2, "DeleteSelected1", "Delete Selected");
    DeleteDeselected1 = addItem(PopupMenu2, "DeleteDeselected1", "Delete Deselected");

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    SelectAll1 = addItem(PopupMenu3, "SelectAll1", "Select All");
    SelectNone1 = addItem(PopupMenu3, "SelectNone1", "Select None");
    ToggleSelections1 = addItem(PopupMenu3, "ToggleSelections1", "Toggle Selections");
}

void TForm5::closeEvent(QCloseEvent* e) {
    // The base handler runs first, then closed() is emitted on every close event this widget
    // receives.
    QWidget::closeEvent(e);
    emit closed();
}

}  // namespace brisk
