#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisk {

struct AppContext;

// Why a name cannot be a skin of the list, or nothing when it can: a skin is one folder
// directly under bin/skin/, and "default" is always the list's first entry.
std::optional<std::string> skinNameRefusal(std::string_view name);

// The lines of sk.txt that can be skins, in order, each once. Blank lines are skipped;
// `refused` names the other lines that were left out, in one message, or stays empty.
std::vector<std::string> acceptedSkinNames(const std::vector<std::string>& lines,
                                           std::string& refused);

// "Apply Selected": the selected skin, when it is not the current one, becomes it.
void applySelectedSkin(AppContext& ctx);
// "Delete Selected": moves the selected skin's folder to the trash and drops it from the list
// and sk.txt. The current skin gives way to the first entry first.
void deleteSelectedSkin(AppContext& ctx);
// "Add Skin": copies the files of the chosen folder into a new skin folder named after it and
// lists it. A copy that fails leaves no skin behind and is reported.
void addSkin(AppContext& ctx);

}  // namespace brisk
