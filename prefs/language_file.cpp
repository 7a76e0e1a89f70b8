#include "prefs/language_file.h"

#include "platform/files.h"

namespace brisk {

std::vector<std::string> languageEntries(const std::string& fileText) {
    std::vector<std::string> lines = splitLines(fileText);
    if (lines.size() > static_cast<std::size_t>(kLanguageEntries)) {
        lines.resize(kLanguageEntries);
    }
    return lines;
}

std::string languageNameOfFile(const std::string& fileName) {
    return fileName.substr(0, fileName.find('.'));
}

}  // namespace brisk
