#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brisk {

// A translation being made on the preferences' language tab: the English lines, the lines as
// translated so far (English where not yet translated) and the line the translation edit
// belongs to.
struct TranslationDraft {
    std::vector<std::string> english;
    std::vector<std::string> translated;
    int cursor = 0;
};

// The preferences' language tab between the window's show and its close.
struct LanguageTabState {
    std::optional<std::string> languageAtShow;
    TranslationDraft draft;
};

TranslationDraft startTranslation(std::vector<std::string> english);

// The typed text becomes the translation of the cursor's line. A line break in it becomes a
// blank: every line of a language file is one entry.
void keepTranslation(TranslationDraft& draft, const std::string& typed);

// Keeps the typed text, then the cursor moves to another line; the edit keeps its text.
void moveTranslationCursor(TranslationDraft& draft, int line, const std::string& typed);

// Why a new language file cannot take this name, or nothing. The name is the whole file name
// before ".txt": one name in the language folder, without '.', and not the English source.
std::optional<std::string> newLanguageNameFault(const std::string& name);

}  // namespace brisk
