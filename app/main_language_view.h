#pragma once

#include "prefs/language_view.h"

namespace brisk {

struct Windows;

// The windows as the language sees them: the preferences' language list and every window's
// texts, found by window and control name.
class MainLanguageView : public LanguageView {
public:
    explicit MainLanguageView(Windows& windows) : windows_(windows) {}

    void offerLanguage(const std::string& name) override;
    void showText(const LanguageTarget& where, const std::string& text) override;

private:
    Windows& windows_;
};

}  // namespace brisk
