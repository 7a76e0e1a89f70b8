#pragma once

#include <string>
#include <vector>

namespace brisk {

inline constexpr int kLanguageEntries = 140;

// Entries of a language file: lines taken whole, at most the first 140.
std::vector<std::string> languageEntries(const std::string& fileText);

// Language name of a file name: the text before the first '.'.
std::string languageNameOfFile(const std::string& fileName);

}  // namespace brisk
