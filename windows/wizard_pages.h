#pragma once

namespace brisk {

constexpr int kWizardPages = 5;

// The next and previous page; both stay put at their end.
int nextWizardPage(int page);
int previousWizardPage(int page);

// The navigation a page shows: next on every page but the last, finish only on the last.
struct WizardNavigation {
    bool next = false;
    bool finish = false;
};
WizardNavigation wizardNavigation(int page);

// The four choices the wizard offers; channels is 0..2 (stereo, surround, 5.1).
struct WizardChoices {
    bool minimiseToTray = false;
    bool resizeToVideo = false;
    bool rememberPlaylist = false;
    int channels = 0;
};

// What closing the wizard does: the choices are applied only when it was finished; the
// wizard flag always becomes the inverse of "Don't show the wizard again".
struct WizardOutcome {
    bool apply = false;
    WizardChoices choices;
    bool showWizardAgain = true;
};
WizardOutcome closeWizard(bool finished, bool dontShowAgain, const WizardChoices& choices);

}  // namespace brisk
