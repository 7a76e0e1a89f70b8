#pragma once

#include <string>
#include <vector>

namespace brisk {

struct AppContext;
struct Windows;

inline constexpr int kLanguageEntries = 140;

// Entries of a language file: lines taken whole, at most the first 140.
std::vector<std::string> languageEntries(const std::string& fileText);

// Language name of a file name: the text before the first '.'.
std::string languageNameOfFile(const std::string& fileName);

// Fills the preferences' language list from bin/lang/*.txt.
void ListLanguages(AppContext& ctx, Windows& windows);

// Applies bin/lang/<current language>.txt to every window. Reports a missing file.
void LoadLanguage(AppContext& ctx, Windows& windows);

}  // namespace brisk
