#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/key_store.h"
#include "prefs/association_records.h"

namespace brisk {

inline constexpr std::string_view kDesktopEntryId = "brisk-player.desktop";

// The MIME type the desktop knows files of an extension (without its dot) by: a fixed table for
// the media the player opens, "application/x-extension-<ext>" for anything else.
std::string extensionMimeType(std::string_view extension);
// The MIME types of the association list, each once, in list order.
std::vector<std::string> associationMimeTypes();
// Every MIME type the player opens: the association list's, then the other media it plays.
std::vector<std::string> playerMimeTypes();

// Where associations live: the program, and the user's XDG folders (each ending with '/').
struct AssociationPlaces {
    std::string programFolder;
    std::string configHome;
    std::string dataHome;
};
// The places of the user running the program.
AssociationPlaces userAssociationPlaces(const std::string& programFolder);

// The values written when the program takes over an extension (with its dot).
AssociationValues takeOverValues(const std::string& extension, const std::string& programFolder);

// The classes root the associations are written to: our own key store under the XDG config
// folder, whose change notice makes the desktop follow it. An extension key stands for the
// desktop's default applications of its MIME type: the program's type for the extension while
// the program is that default, else the desktop entry ids the desktop names, empty for none.
class AssociationClasses {
public:
    explicit AssociationClasses(AssociationPlaces places);
    FileError open();
    // A key's value; a missing key is created empty.
    std::string read(const std::string& key);
    void write(const std::string& key, const std::string& value);
    // Saves the keys, then for each extension written since the last notice: installs the
    // desktop entry and makes it the default of the MIME type when the extension has the
    // program's type, else gives the type the desktop entries the extension names (none when
    // empty), unless another extension of the same type still has the program's.
    FileError notifyChanged();

    const AssociationPlaces& places() const { return places_; }
    std::string keyStorePath() const;
    std::string mimeappsPath() const;
    std::string applicationsFolder() const;

private:
    bool hasOurType(const std::string& extension) const;

    AssociationPlaces places_;
    KeyStore keys_;
    std::set<std::string> written_;  // extension keys
};

// Reads an extension's current values.
AssociationValues saveAssociation(AssociationClasses& classes, const std::string& extension);
// Writes them for both verbs and sends the change notice.
FileError writeAssociation(AssociationClasses& classes, const AssociationValues& values);

// A list item whose tick differs from the one remembered when the window was shown.
struct TickChange {
    std::string extension;  // with its dot
    bool ticked = false;
};
// The changes of the association list, in list order.
std::vector<TickChange> changedTicks(const std::vector<bool>& remembered,
                                     const std::vector<bool>& ticks);

// Takes over each newly ticked extension after saving its values in fa.dat (the record of the
// extension, else a new one), and gives each newly unticked one the values of its record; one
// without a record is left alone. The first error ends the step; what was written stays.
FileError applyAssociations(const std::string& faPath, const std::vector<TickChange>& changes,
                            AssociationClasses& classes);

}  // namespace brisk
