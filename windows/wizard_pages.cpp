/*
 * Pure wizard logic: page steps are clamped to 0..kWizardPages-1, so page 4 stays at 4, and
 * closing yields the settings to apply.
 */
#include "windows/wizard_pages.h"

#include <algorithm>

namespace brisk {

int nextWizardPage(int page) {
    return std::clamp(page + 1, 0, kWizardPages - 1);
}

int previousWizardPage(int page) {
    return std::clamp(page - 1, 0, kWizardPages - 1);
}

WizardNavigation wizardNavigation(int page) {
    const bool last = page >= kWizardPages - 1;
    return {!last, last};
}

WizardOutcome closeWizard(bool finished, bool dontShowAgain, const WizardChoices& choices) {
    WizardOutcome out;
    out.apply = finished;
    if (finished) {
        out.choices = choices;
        // For example, channels 7 becomes 2 and -1 becomes 0; an unfinished close keeps default
        // choices.
        out.choices.channels = std::clamp(choices.channels, 0, 2);
    }
    out.showWizardAgain = !dontShowAgain;
    return out;
}

}  // namespace brisk
