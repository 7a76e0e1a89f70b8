#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brisk {

// What the preferences window keeps from its showing to its closing.
struct PrefsWindowState {
    std::vector<bool> shownTicks;  // the association ticks when the window was shown
    bool associationsChanged = false;
    std::string shownLanguage;  // the current language when the window was shown
    int translationCursor = 0;

    // The steps other parts add: filling the translation lists when the window is shown, and
    // applying the association ticks that differ from the shown ones when it closes.
    std::function<void()> fillTranslationLists;
    std::function<void(const std::vector<bool>& shown, const std::vector<bool>& now)>
        applyAssociations;
};

}  // namespace brisk
