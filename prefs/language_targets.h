#pragma once

#include <span>

namespace brisk {

// Where one entry of a language file goes.
enum class TargetKind {
    Hint,         // tool tip of a control
    Caption,      // visible text of a control (label, check box, button, group box)
    MenuCaption,  // text of a popup-menu item
    WindowTitle,  // caption of a window
    TabCaption,   // caption of a tab page
    MessageSlot,  // slot of the program-wide message table
};

struct LanguageTarget {
    int entry;  // 0..139
    TargetKind kind;
    const char* window;  // "TForm1" ... "TForm14"; nullptr for MessageSlot
    const char* object;  // object name of the control; nullptr for MessageSlot
    int slot;            // message slot for MessageSlot, else -1
};

// Every target of every entry, in entry order (entries with several targets list
// them one after another; entries without a target do not appear).
std::span<const LanguageTarget> languageTargets();

}  // namespace brisk
