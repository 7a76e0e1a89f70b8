#pragma once

namespace brisk {

// What the language need of the windows.
class LanguageView {
public:
    virtual ~LanguageView() = default;
};

}  // namespace brisk
