/*
 * Turns a language file's raw bytes into UTF-8 text without a byte-order mark and cuts it into at
 * most kLanguageEntries lines. It also takes a language's name from a file name.
 */
#include "prefs/language_file.h"

#include <string_view>

#include "platform/files.h"
#include "platform/text.h"

namespace brisk {

std::string languageFileText(const std::string& raw) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text = bytesOf(displayText(raw));
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    return text;
}

std::vector<std::string> languageEntries(const std::string& fileText) {
    std::vector<std::string> lines = splitLines(fileText);
    if (lines.size() > static_cast<std::size_t>(kLanguageEntries)) {
        lines.resize(kLanguageEntries);
    }
    return lines;
}

std::string languageNameOfFile(const std::string& fileName) {
    // A name without any dot is returned whole, because npos as the length takes the rest of the
    // string.
    return fileName.substr(0, fileName.find('.'));
}

}  // namespace brisk
