/*
 * Checks the wizard's page steps over pages 0 to 4, which buttons each page shows, and what
 * closing the wizard decides.
 */
#include <gtest/gtest.h>

#include "windows/wizard_pages.h"

namespace brisk {
namespace {

TEST(WizardPages, NavigationStopsAtBothEndsAndOnlyTheLastPageFinishes) {
    struct Row {
        int page, next, previous;
        bool nextShown, finishShown;
    };
    // Next stops at 4 and previous at 0; only page 4 hides Next and shows Finish.
    const Row rows[] = {
        {0, 1, 0, true, false},
        {1, 2, 0, true, false},
        {3, 4, 2, true, false},
        {4, 4, 3, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.page);
        EXPECT_EQ(nextWizardPage(r.page), r.next);
        EXPECT_EQ(previousWizardPage(r.page), r.previous);
        const WizardNavigation nav = wizardNavigation(r.page);
        EXPECT_EQ(nav.next, r.nextShown);
        EXPECT_EQ(nav.finish, r.finishShown);
    }
}

TEST(WizardPages, FinishAppliesTheChoicesSkipNothingAndTheFlagFollowsTheBoxEitherWay) {
    const WizardChoices chosen{true, true, false, 2};
    struct Row {
        bool finished, dontShowAgain;
        bool apply, showAgain;
    };
    // Only finishing applies the choices. Only an unticked box asks for the wizard again, whether
    // it was finished or cancelled.
    const Row rows[] = {
        {true, true, true, false},
        {true, false, true, true},
        {false, true, false, false},
        {false, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.finished << r.dontShowAgain);
        const WizardOutcome out = closeWizard(r.finished, r.dontShowAgain, chosen);
        EXPECT_EQ(out.apply, r.apply);
        EXPECT_EQ(out.showWizardAgain, r.showAgain);
        // When applied, the choices come back as they were given.
        if (r.apply) {
            EXPECT_TRUE(out.choices.minimiseToTray);
            EXPECT_TRUE(out.choices.resizeToVideo);
            EXPECT_FALSE(out.choices.rememberPlaylist);
            EXPECT_EQ(out.choices.channels, 2);
        }
    }
}

}  // namespace
}  // namespace brisk
