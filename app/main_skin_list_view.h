#pragma once

#include "prefs/skin_list_view.h"

namespace brisk {

struct Windows;

// The preferences' skin list and skin folder box as the skin manager sees them.
class MainSkinListView : public SkinListView {
public:
    explicit MainSkinListView(Windows& windows) : windows_(windows) {}

    std::vector<std::string> skinNames() override;
    int selectedSkin() override;
    void selectSkin(int row) override;
    void removeSkin(int row) override;
    void appendSkin(const std::string& name) override;
    std::string skinFolderText() override;
    void clearSkinFolder() override;

private:
    Windows& windows_;
};

}  // namespace brisk
