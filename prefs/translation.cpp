/*
 * Tracks a translation in progress. A draft starts as a copy of the English lines, and typed text
 * is stored against the cursor's line before the cursor moves, so each edit lands at the index it
 * was typed for. Names for new language files are checked separately.
 */
#include "prefs/translation.h"

#include <algorithm>

#include "platform/files.h"

namespace brisk {

TranslationDraft startTranslation(std::vector<std::string> english) {
    TranslationDraft draft;
    // The copy comes before the move; in the other order, translated would copy a vector that has
    // already been emptied.
    draft.translated = english;
    draft.english = std::move(english);
    return draft;
}

void keepTranslation(TranslationDraft& draft, const std::string& typed) {
    // An out-of-range cursor, as in an empty draft, drops the typed text.
    if (draft.cursor < 0 || draft.cursor >= static_cast<int>(draft.translated.size())) {
        return;
    }
    std::string line = typed;
    // Each CR or LF becomes one blank, so "a\r\nb" is stored as "a  b" with two blanks.
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    draft.translated[static_cast<std::size_t>(draft.cursor)] = std::move(line);
}

void moveTranslationCursor(TranslationDraft& draft, int line, const std::string& typed) {
    // The text is kept even when the new line is out of range; in that case the cursor stays where
    // it is.
    keepTranslation(draft, typed);
    if (line >= 0 && line < static_cast<int>(draft.english.size())) {
        draft.cursor = line;
    }
}

std::optional<std::string> newLanguageNameFault(const std::string& name) {
    if (!isPlainFileName(name) || name.find('.') != std::string::npos) {
        return "\"" + name + "\" cannot name a language: give one name without \"/\" or \".\"";
    }
    if (name == "english") {
        return "english.txt is the source of every translation and is kept as it is";
    }
    return std::nullopt;
}

}  // namespace brisk
