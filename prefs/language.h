#pragma once

#include "prefs/language_file.h"

namespace brisk {

struct AppContext;

// Fills the preferences' language list from bin/lang/*.txt.
void ListLanguages(AppContext& ctx);

// Applies bin/lang/<current language>.txt to every window. Reports a missing file.
void LoadLanguage(AppContext& ctx);

}  // namespace brisk
