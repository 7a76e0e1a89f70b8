/*
 * Keeps the preferences window's skin list in step with the skin folders and with bin/save/sk.txt.
 * skinNameRefusal checks every name before any folder is touched. Applying a selection switches
 * settings.skin and reloads. Deleting moves the folder to the trash, and adding copies a folder
 * holding data.INI under the user's bin/skin/. Each change to the list is written back through
 * writeSkinList, which leaves out the fixed first entry. All three actions dereference
 * ctx.skinListView, which must be set before they run.
 */
#include "prefs/skin_manager.h"

#include <algorithm>
#include <filesystem>

#include "context/context.h"
#include "platform/files.h"
#include "platform/trash.h"
#include "prefs/skin_list_view.h"
#include "skin/skin_files.h"
#include "skin/skin_startup.h"

namespace brisk {

namespace {

constexpr const char* kSkinListFile = "bin/save/sk.txt";
constexpr std::string_view kFirstSkin = "default";
// Every skin has its colours; a folder without them is no skin.
constexpr const char* kSkinDataFile = "data.INI";

// An embedded NUL byte shows in the report as the two visible characters \0.
std::string shownName(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        out += c == '\0' ? std::string("\\0") : std::string(1, c);
    }
    return out + "\"";
}

// sk.txt holds the list after its first entry.
FileError writeSkinList(AppContext& ctx, const std::vector<std::string>& names) {
    // With one name or none, an empty list is written.
    std::vector<std::string> rest;
    if (names.size() > 1) {
        rest.assign(names.begin() + 1, names.end());
    }
    return writeFileAtomically(ctx.path(kSkinListFile), joinLinesCrLf(rest));
}

// Drops the last character, the trailing '/' the folder path is expected to end with.
std::string withoutSlash(std::string folder) {
    folder.pop_back();
    return folder;
}

// Copies the files directly in `from` to `to`; a file already there is kept. Returns the
// failures, one line each; `copied` lists the files made.
std::string copySkinFiles(const std::string& from, const std::string& to,
                          std::vector<std::string>& copied) {
    std::string failures;
    for (const std::string& file : listFolderFiles(from)) {
        const std::string target = to + "/" + file;
        // A file that already exists stays untouched and is not listed in copied, so the rollback
        // in addSkin does not delete it.
        if (fileExists(target)) {
            continue;
        }
        CopyResult r = copyToNewFile(from + "/" + file, target, {});
        if (r.error) {
            failures += "\n" + *r.error;
            continue;
        }
        copied.push_back(target);
        std::error_code ec;
        // Gives the new file the source file's permissions; a failure lands in ec and is ignored.
        std::filesystem::permissions(
            target, std::filesystem::status(from + "/" + file, ec).permissions(), ec);
    }
    return failures;
}

}  // namespace

std::optional<std::string> skinNameRefusal(std::string_view name) {
    if (!isPlainFileName(name)) {
        return shownName(name) + " is not a skin name: a skin is one folder under bin/skin/";
    }
    if (name == kFirstSkin) {
        return shownName(name) + " is always the first skin of the list";
    }
    return std::nullopt;
}

std::vector<std::string> acceptedSkinNames(const std::vector<std::string>& lines,
                                           std::string& refused) {
    std::vector<std::string> names;
    refused.clear();
    for (const std::string& line : lines) {
        // Blank lines and repeats are skipped without a report; only refused names are reported.
        if (line.empty() || std::find(names.begin(), names.end(), line) != names.end()) {
            continue;
        }
        if (auto why = skinNameRefusal(line)) {
            refused += (refused.empty() ? "" : "\n") + *why;
            continue;
        }
        names.push_back(line);
    }
    if (!refused.empty()) {
        refused =
            "Skins left out of the list in \"" + std::string(kSkinListFile) + "\":\n" + refused;
    }
    return names;
}

void applySelectedSkin(AppContext& ctx) {
    SkinListView& view = *ctx.skinListView;
    const int row = view.selectedSkin();
    const std::vector<std::string> names = view.skinNames();
    // No selection (-1) or a row the list does not have changes nothing, and reselecting the
    // current skin does not reload it.
    if (row < 0 || row >= static_cast<int>(names.size())) {
        return;
    }
    const std::string& name = names[static_cast<std::size_t>(row)];
    if (name != ctx.settings.skin) {
        ctx.settings.skin = name;
        reloadSkin(ctx);
    }
}

void deleteSelectedSkin(AppContext& ctx) {
    SkinListView& view = *ctx.skinListView;
    const int row = view.selectedSkin();
    std::vector<std::string> names = view.skinNames();
    // Row 0, the first skin, is never deleted, and -1 means nothing is selected.
    if (row <= 0 || row >= static_cast<int>(names.size())) {
        return;
    }
    const std::string name = names[static_cast<std::size_t>(row)];
    if (auto why = skinNameRefusal(name)) {
        ctx.report(*why);
        return;
    }
    const std::string folder = withoutSlash(skinFolder(ctx.system, name));
    // A skin of a program installed for every user is not this user's to delete.
    if (ctx.dataIsPerUser() && folder == ctx.shippedPath("bin/skin/" + name) &&
        isDirectory(folder)) {
        ctx.report("The skin " + shownName(name) +
                   " came with the program and is shared by every user: it cannot be deleted");
        return;
    }
    // Deleting the skin in use first switches to the list's first entry and reloads it, before the
    // folder is moved to the trash.
    if (name == ctx.settings.skin) {
        ctx.settings.skin = names.front();
        view.selectSkin(0);
        reloadSkin(ctx);
    }
    // A listed skin whose folder is already gone is still dropped from the list; a failed move to
    // the trash leaves the list unchanged.
    if (isDirectory(folder)) {
        if (FileError e = moveToTrash(folder)) {
            ctx.report("The skin " + shownName(name) + " could not be moved to the trash: " + *e);
            return;
        }
    }
    view.removeSkin(row);
    names.erase(names.begin() + row);
    if (FileError e = writeSkinList(ctx, names)) {
        ctx.report(*e);
    }
}

void addSkin(AppContext& ctx) {
    SkinListView& view = *ctx.skinListView;
    std::string from = view.skinFolderText();
    if (from.empty()) {
        return;
    }
    // Trailing slashes go first, so the name is the last path part: "/skins/blue//" gives "blue".
    // Without any '/', rfind gives npos, and npos + 1 wraps to 0, so the whole text becomes the
    // name.
    while (from.size() > 1 && from.back() == '/') {
        from.pop_back();
    }
    const std::string name = from.substr(from.rfind('/') + 1);
    std::vector<std::string> names = view.skinNames();
    // A name already listed is ignored without a report.
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        return;
    }
    if (auto why = skinNameRefusal(name)) {
        ctx.report(*why);
        return;
    }
    if (!fileExists(from + "/" + kSkinDataFile)) {
        ctx.report(shownName(from) + " holds no skin: " + kSkinDataFile + " is missing");
        return;
    }
    const std::string to = ctx.path("bin/skin/" + name);
    // Decided before makeDirectories, so a failed copy removes the folder only when this call
    // created it.
    const bool made = !fileExists(to);
    if (FileError e = makeDirectories(to)) {
        ctx.report("The skin " + shownName(name) + " was not added: " + *e);
        return;
    }
    std::vector<std::string> copied;
    const std::string failures = copySkinFiles(from, to, copied);
    if (!failures.empty()) {
        // Half a skin would show as a broken one: what this copy made goes again.
        std::error_code ec;
        for (const std::string& file : copied) {
            std::filesystem::remove(file, ec);
        }
        if (made) {
            std::filesystem::remove(to, ec);  // only when empty
        }
        ctx.report("The skin " + shownName(name) + " was not added:" + failures);
        return;
    }
    // The list and sk.txt change only after every file was copied; the folder box is cleared only
    // when the list was saved too.
    view.appendSkin(name);
    names.push_back(name);
    if (FileError e = writeSkinList(ctx, names)) {
        ctx.report(*e);
        return;
    }
    view.clearSkinFolder();
}

}  // namespace brisk
