/*
 * Presents the preferences' skin list and skin folder field to the skin code as raw byte names, by
 * row number.
 */
#include "app/main_skin_list_view.h"

#include "app/windows.h"
#include "prefs/tform2.h"
#include "windows/widget_text.h"

namespace brisk {

std::vector<std::string> MainSkinListView::skinNames() {
    std::vector<std::string> names;
    const QListWidget* list = windows_.form2->Skins;
    for (int i = 0; i < list->count(); ++i) {
        // Names come back in list order as raw bytes.
        names.push_back(textBytes(list->item(i)));
    }
    return names;
}

int MainSkinListView::selectedSkin() {
    const QListWidget* list = windows_.form2->Skins;
    // A current row that is not selected counts as no selection, which gives -1.
    return list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
}

void MainSkinListView::selectSkin(int row) {
    windows_.form2->Skins->setCurrentRow(row);
}

void MainSkinListView::removeSkin(int row) {
    // A row outside the list gives no item, and deleting null does nothing.
    delete windows_.form2->Skins->takeItem(row);
}

void MainSkinListView::appendSkin(const std::string& name) {
    // Constructing the item with the list as parent appends it at the end.
    setTextBytes(new QListWidgetItem(windows_.form2->Skins), name);
}

std::string MainSkinListView::skinFolderText() {
    return textBytes(windows_.form2->SkinFolder);
}

void MainSkinListView::clearSkinFolder() {
    windows_.form2->SkinFolder->clear();
}

}  // namespace brisk
