#pragma once

#include <optional>
#include <string>

#include "prefs/language_file.h"
#include "prefs/translation.h"

namespace brisk {

struct AppContext;

// Fills the preferences' language list from bin/lang/*.txt.
void ListLanguages(AppContext& ctx);

// Applies bin/lang/<current language>.txt to every window. Reports a missing file, and a
// language name that would lead out of the language folder.
void LoadLanguage(AppContext& ctx);

// The preferences window is shown: the current language is remembered and a translation of
// bin/lang/english.txt begins. False, reported, when english.txt cannot be read.
bool beginTranslation(AppContext& ctx, LanguageTabState& tab);

// The preferences window closes: the chosen language (none when nothing is chosen) becomes the
// current one, and is loaded when it differs from the one at show.
void chooseLanguage(AppContext& ctx, LanguageTabState& tab,
                    const std::optional<std::string>& chosen);

// Writes the translation made so far as bin/lang/<name>.txt, replacing it atomically. False,
// reported, when the name is refused or the file cannot be written.
bool saveTranslation(const AppContext& ctx, const TranslationDraft& draft, const std::string& name);

}  // namespace brisk
