#pragma once

#include <string>
#include <vector>

namespace brisk {

inline constexpr int kLanguageEntries = 140;

// A language file's bytes as UTF-8: kept when the whole file is valid UTF-8 (a leading
// byte-order mark dropped), else read as Latin-1.
std::string languageFileText(const std::string& raw);

// Entries of a language file: lines taken whole, at most the first 140.
std::vector<std::string> languageEntries(const std::string& fileText);

// Language name of a file name: the text before the first '.'.
std::string languageNameOfFile(const std::string& fileName);

}  // namespace brisk
