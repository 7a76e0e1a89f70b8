#pragma once

#include <string>
#include <vector>

namespace brisk {

// What the skin manager needs of the preferences window: its skin list and folder box.
class SkinListView {
public:
    virtual ~SkinListView() = default;
    // The list's entries in order, "default" first.
    virtual std::vector<std::string> skinNames() = 0;
    // The selected entry's row, or -1.
    virtual int selectedSkin() = 0;
    virtual void selectSkin(int row) = 0;
    virtual void removeSkin(int row) = 0;
    virtual void appendSkin(const std::string& name) = 0;
    // The folder chosen for "Add Skin"; empty when none.
    virtual std::string skinFolderText() = 0;
    virtual void clearSkinFolder() = 0;
};

}  // namespace brisk
