#pragma once

#include <string>

#include "prefs/language_targets.h"

namespace brisk {

// What loading a language needs of the windows.
class LanguageView {
public:
    virtual ~LanguageView() = default;
    // Offers a language, by its name, in the preferences' list of languages.
    virtual void offerLanguage(const std::string& name) = 0;
    // Shows a text where a language entry goes: a window's title, a tab's caption, a control's
    // caption or its hint. A window or control that does not exist (yet) keeps nothing.
    virtual void showText(const LanguageTarget& where, const std::string& text) = 0;
};

}  // namespace brisk
