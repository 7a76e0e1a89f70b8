#pragma once

#include <optional>
#include <string>
#include <vector>

#include "skin/skin_state.h"

namespace brisk {

// The window each button lives on, by button number.
SkinWindow buttonWindow(int index);

// Path of button N's strip in a skin folder.
std::string buttonStripPath(const std::string& skinFolder, int index);
// Every button's strip path, in button order.
std::vector<std::string> buttonStripPaths(const std::string& skinFolder);

// Cuts every strip of the skin into the table's looks (sizes follow the files). Stops at the
// first file that cannot be read; latches button 17 at the end of a complete load. Takes the
// strips decoded ahead, when there are any, and drops the rest of them.
std::optional<std::string> loadButtonImages(SkinState& skin);

// Draws a button in the look its state asks for; -1 does nothing.
void paintButton(SkinState& skin, int index);
void paintAllButtons(SkinState& skin);

// The pointer moved over a button, or over a background with -1.
void hoverButton(SkinState& skin, int index);
void pressButton(SkinState& skin, int index);
void releaseButton(SkinState& skin, int index);

void setLatch(SkinState& skin, int index, bool latched);
bool isLatched(const SkinState& skin, int index);

// Latches a member of a group and releases the one latched before.
void selectInGroup(SkinState& skin, RadioGroup& group, int index);
// Releases the group's latched member.
void clearGroup(SkinState& skin, RadioGroup& group);

// Highest indices, the start-up latches and their groups.
void initButtonTable(SkinState& skin);

}  // namespace brisk
