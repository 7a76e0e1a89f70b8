/*
 * Manages file associations for the preferences window on a desktop that keeps its defaults in
 * mimeapps.list. AssociationClasses holds key/value pairs such as extension → type and
 * type\shell\verb\command in a key store under the config home. It answers extension reads from
 * the desktop default when the type is not ours. notifyChanged reconciles the extensions written
 * since open() with mimeapps.list and installs the player's desktop entry. Applying tick changes
 * saves an extension's current values into fa.dat before writing the player's values, and
 * unticking writes the saved record back.
 */
#include "prefs/associations.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "platform/desktop_files.h"
#include "platform/ini.h"
#include "types/settings.h"

namespace brisk {

namespace {

// Lookups ignore case. Several extensions share a MIME type here, and those sharing one are
// treated as siblings. An unlisted extension such as "xyz" maps to "application/x-extension-xyz".
constexpr std::array<std::pair<std::string_view, std::string_view>, 36> kMimeTypes{{
    {"mp3", "audio/mpeg"},
    {"wma", "audio/x-ms-wma"},
    {"wav", "audio/x-wav"},
    {"mid", "audio/midi"},
    {"midi", "audio/midi"},
    {"mp1", "audio/mpeg"},
    {"mp2", "audio/mp2"},
    {"ac3", "audio/ac3"},
    {"m4a", "audio/mp4"},
    {"jsv", "application/x-extension-jsv"},
    {"avi", "video/x-msvideo"},
    {"mpg", "video/mpeg"},
    {"mpeg", "video/mpeg"},
    {"mpe", "video/mpeg"},
    {"divx", "video/x-msvideo"},
    {"vob", "video/mpeg"},
    {"wmv", "video/x-ms-wmv"},
    {"mov", "video/quicktime"},
    {"wmx", "audio/x-ms-asx"},
    {"wvx", "audio/x-ms-asx"},
    {"ogm", "video/x-ogm+ogg"},
    {"k3g", "video/3gpp"},
    {"3gp", "video/3gpp"},
    {"skm", "video/3gpp"},
    {"mpv", "video/mpeg"},
    {"mp4", "video/mp4"},
    {"m4v", "video/mp4"},
    {"asx", "audio/x-ms-asx"},
    {"asf", "application/vnd.ms-asf"},
    {"wmp", "application/x-extension-wmp"},
    {"m1v", "video/mpeg"},
    {"m2v", "video/mpeg"},
    {"ogg", "audio/ogg"},
    {"flac", "audio/flac"},
    {"mkv", "video/x-matroska"},
    {"flv", "video/x-flv"},
}};

// Media the player opens beyond the association list.
constexpr std::array<std::string_view, 4> kOtherMediaExtensions{"ogg", "flac", "mkv", "flv"};

// The first %s is replaced by the type and the second by the verb. For example, "mp3file" and
// "open" give "mp3file\shell\open\command".
constexpr std::string_view kOpenCommand = "%s\\shell\\%s\\command";
constexpr std::string_view kDdeExec = "%s\\shell\\%s\\ddeexec";
constexpr std::array<std::string_view, 2> kVerbs{"open", "play"};

// A key path format filled with the file type and the verb.
std::string keyPath(std::string_view format, const std::string& type, std::string_view verb) {
    std::string out(format);
    out.replace(out.find("%s"), 2, type);
    out.replace(out.find("%s"), 2, verb);
    return out;
}

std::string ourType(const std::string& extension) {
    // The leading dot is dropped: ".mp3" gives "mp3file", and an empty extension gives "file".
    return extension.substr(extension.empty() ? 0 : 1) + "file";
}

bool isExtensionKey(std::string_view key) {
    // ".mp3" qualifies; ".", "mp3" and ".mp3\x" do not.
    return key.size() > 1 && key.front() == '.' && key.find('\\') == std::string_view::npos;
}

// The MIME type of an extension key.
std::string mimeTypeOf(std::string_view key) {
    return extensionMimeType(lowerAscii(key.substr(1)));
}

// The first of the desktop entry ids a default names.
std::string_view firstId(std::string_view ids) {
    // For example, "a.desktop; b.desktop" gives "a.desktop".
    return trimBlanks(ids.substr(0, ids.find(';')));
}

// The file a path leads to, so that a linked file stays linked when it is rewritten.
std::string linkTarget(const std::string& path) {
    std::error_code ec;
    // A path that is not a link is returned unchanged, and a failed canonical() also falls back to
    // the path.
    if (!std::filesystem::is_symlink(path, ec)) {
        return path;
    }
    const std::filesystem::path target = std::filesystem::canonical(path, ec);
    return ec ? path : target.string();
}

ReadResult readIfPresent(const std::string& path) {
    // A missing file gives an empty result with no error, which callers treat as empty text.
    return fileExists(path) ? readWholeFile(path) : ReadResult{};
}

}  // namespace

std::string extensionMimeType(std::string_view extension) {
    for (const auto& [ext, mime] : kMimeTypes) {
        if (equalsIgnoreCase(ext, extension)) {
            return std::string(mime);
        }
    }
    return "application/x-extension-" + lowerAscii(extension);
}

std::vector<std::string> associationMimeTypes() {
    std::vector<std::string> types;
    for (std::string_view ext : kFileAssExtensions) {
        std::string mime = extensionMimeType(ext);
        // Duplicates are skipped and first-seen order is kept.
        if (std::find(types.begin(), types.end(), mime) == types.end()) {
            types.push_back(std::move(mime));
        }
    }
    return types;
}

std::vector<std::string> playerMimeTypes() {
    std::vector<std::string> types = associationMimeTypes();
    for (std::string_view ext : kOtherMediaExtensions) {
        std::string mime = extensionMimeType(ext);
        if (std::find(types.begin(), types.end(), mime) == types.end()) {
            types.push_back(std::move(mime));
        }
    }
    return types;
}

AssociationPlaces userAssociationPlaces(const std::string& programFolder) {
    return {programFolder, xdgConfigHome(), xdgDataHome()};
}

// These are the values the player writes when it takes an extension over; the type comes from
// ourType, so ".mp3" gives "mp3file".
AssociationValues takeOverValues(const std::string& extension, const std::string& programFolder) {
    AssociationValues v;
    v.extension = extension;
    v.fileType = ourType(extension);
    v.description = "Brisk Media Player File";
    v.icon = programFolder + "bin/res/icon_48x48.png";
    v.command = programFolder + "brisk-player \"%1\"";
    v.ddeMessage = "[Open(\"%1\")]";
    v.ddeTopic = "DdeServer";
    v.ddeApplication = "BRISK-PLAYER";
    return v;
}

AssociationClasses::AssociationClasses(AssociationPlaces places) : places_(std::move(places)) {}

std::string AssociationClasses::keyStorePath() const {
    return places_.configHome + "brisk-player/classes";
}

std::string AssociationClasses::mimeappsPath() const {
    return places_.configHome + "mimeapps.list";
}

std::string AssociationClasses::applicationsFolder() const {
    return places_.dataHome + "applications/";
}

FileError AssociationClasses::open() {
    // Clearing written_ limits notifyChanged to the writes made since this open.
    written_.clear();
    return keys_.load(keyStorePath());
}

bool AssociationClasses::hasOurType(const std::string& extension) const {
    // Compares the stored type with ours, ignoring case; a missing key compares as empty and is
    // false.
    return equalsIgnoreCase(keys_.value(extension).value_or(""), ourType(extension));
}

std::string AssociationClasses::read(const std::string& key) {
    std::optional<std::string> stored = keys_.value(key);
    if (!stored) {
        // Reading a missing key creates it as empty, and the next save stores it.
        keys_.set(key, "");
    }
    if (isExtensionKey(key) && !hasOurType(key)) {
        // What the desktop says, unless it names us through another extension of the type.
        ReadResult mimeapps = readIfPresent(mimeappsPath());
        std::optional<std::string> ids = defaultApplication(mimeapps.data, mimeTypeOf(key));
        if (!ids || firstId(*ids) != kDesktopEntryId) {
            // For a foreign extension this returns the desktop's default ids, or empty when none
            // is set. It keeps the stored value only when the default already names our entry,
            // which a sibling may have set.
            return ids.value_or("");
        }
    }
    return stored.value_or("");
}

void AssociationClasses::write(const std::string& key, const std::string& value) {
    keys_.set(key, value);
    if (isExtensionKey(key)) {
        // Only extension keys are recorded, because those are the ones notifyChanged maps to MIME
        // types.
        written_.insert(key);
    }
}

FileError AssociationClasses::notifyChanged() {
    ReadResult mimeapps = readIfPresent(mimeappsPath());
    if (mimeapps.error) {
        return mimeapps.error;
    }
    std::string text = mimeapps.data;
    bool ours = false;
    // Take two siblings sharing a type whose default is other.desktop. Ticking one sets the
    // default to ours and stores "other.desktop" under the sibling. Unticking it later writes the
    // saved value back, which resets the default unless the sibling is still ours.
    for (const std::string& extension : written_) {
        const std::string mime = mimeTypeOf(extension);
        const std::optional<std::string> current = defaultApplication(text, mime);
        const bool currentIsOurs = current && firstId(*current) == kDesktopEntryId;
        // Extensions sharing the type.
        std::vector<std::string> siblings;
        for (std::string_view ext : kFileAssExtensions) {
            const std::string key = "." + std::string(ext);
            if (!equalsIgnoreCase(key, extension) && mimeTypeOf(key) == mime) {
                siblings.push_back(key);
            }
        }
        if (hasOurType(extension)) {
            ours = true;
            if (!currentIsOurs) {
                // The others of the type now stand for what the desktop had before.
                for (const std::string& sibling : siblings) {
                    if (!hasOurType(sibling)) {
                        keys_.set(sibling, current.value_or(""));
                    }
                }
                text = withDefaultApplication(text, mime, std::string(kDesktopEntryId));
            }
            continue;
        }
        const bool siblingIsOurs = std::any_of(siblings.begin(), siblings.end(),
                                               [&](const auto& s) { return hasOurType(s); });
        // Our default stays in place while any sibling still has our type.
        if (currentIsOurs && siblingIsOurs) {
            continue;
        }
        const std::string ids = keys_.value(extension).value_or("");
        // An empty stored value removes the default for the type instead of setting one.
        text = withDefaultApplication(text, mime,
                                      ids.empty() ? std::nullopt : std::optional<std::string>(ids));
    }
    written_.clear();
    if (FileError err = keys_.save()) {
        return err;
    }
    // The desktop entry is installed only when some written extension now has our type.
    if (ours) {
        DesktopEntry entry{std::string(kDesktopEntryId),
                           "Brisk Player",
                           "Play music and videos",
                           places_.programFolder + "brisk-player",
                           places_.programFolder + "bin/res/icon_48x48.png",
                           playerMimeTypes(),
                           "AudioVideo;Audio;Video;Player;"};
        if (FileError err = installDesktopEntry(applicationsFolder(), entry)) {
            return err;
        }
    }
    // mimeapps.list is left untouched when nothing in it changed.
    if (text == mimeapps.data) {
        return std::nullopt;
    }
    if (FileError err = makeDirectories(places_.configHome)) {
        return err;
    }
    return writeFileAtomically(linkTarget(mimeappsPath()), text);
}

AssociationValues saveAssociation(AssociationClasses& classes, const std::string& extension) {
    AssociationValues v;
    v.extension = extension;
    // Cut to 255 bytes so it fits its fa.dat field. Only the open verb is read, while
    // writeAssociation writes both open and play.
    v.fileType = classes.read(extension).substr(0, kAssociationValueLength);
    v.description = classes.read(v.fileType);
    v.icon = classes.read(v.fileType + "\\DefaultIcon");
    v.command = classes.read(keyPath(kOpenCommand, v.fileType, "open"));
    const std::string dde = keyPath(kDdeExec, v.fileType, "open");
    v.ddeMessage = classes.read(dde);
    v.ddeApplication = classes.read(dde + "\\Application");
    v.ddeTopic = classes.read(dde + "\\topic");
    return v;
}

FileError writeAssociation(AssociationClasses& classes, const AssociationValues& values) {
    const std::string& type = values.fileType;
    classes.write(values.extension, type);
    classes.write(type, values.description);
    classes.write(type + "\\DefaultIcon", values.icon);
    for (std::string_view verb : kVerbs) {
        classes.write(keyPath(kOpenCommand, type, verb), values.command);
    }
    for (std::string_view verb : kVerbs) {
        const std::string dde = keyPath(kDdeExec, type, verb);
        classes.write(dde, values.ddeMessage);
        classes.write(dde + "\\Application", values.ddeApplication);
        classes.write(dde + "\\topic", values.ddeTopic);
    }
    // Every key for both verbs is written before a single notifyChanged reconciles them.
    return classes.notifyChanged();
}

std::vector<TickChange> changedTicks(const std::vector<bool>& remembered,
                                     const std::vector<bool>& ticks) {
    std::vector<TickChange> changes;
    // Entry i of each snapshot stands for kFileAssExtensions[i], compared up to the shortest of
    // the three lengths. For example, remembered {1, 0} and ticks {0, 0} give a single change: the
    // first extension, with a dot, set to false.
    const std::size_t n = std::min({remembered.size(), ticks.size(), kFileAssExtensions.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (remembered[i] != ticks[i]) {
            changes.push_back({"." + std::string(kFileAssExtensions[i]), ticks[i]});
        }
    }
    return changes;
}

FileError applyAssociations(const std::string& faPath, const std::vector<TickChange>& changes,
                            AssociationClasses& classes) {
    AssociationFile file;
    if (FileError err = file.open(faPath)) {
        return err;
    }
    for (const TickChange& change : changes) {
        const std::optional<int64_t> found = file.find(change.extension);
        if (change.ticked) {
            // The current state is saved first, either over the extension's existing record or
            // appended, so that unticking can restore it.
            if (FileError err = file.write(found.value_or(file.count()),
                                           saveAssociation(classes, change.extension))) {
                return err;
            }
            if (FileError err = writeAssociation(
                    classes, takeOverValues(change.extension, classes.places().programFolder))) {
                return err;
            }
        } else if (found) {
            if (FileError err = writeAssociation(classes, file.read(*found))) {
                return err;
            }
        }
    }
    // Processing stops at the first error, and changes applied before it stay in place.
    return std::nullopt;
}

}  // namespace brisk
