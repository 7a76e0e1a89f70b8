#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_setup.h"
#include "app/startup.h"
#include "app/tform1.h"
#include "context/context.h"
#include "tests/support/test_support.h"

namespace brisk::test {

// The player on a program folder of its own: a context, its fourteen windows wired as the
// program wires them, start-up on the main window's first show, and shutdown at the end. What
// the player reports or alerts is kept in `reported` and `alerted`.
class PlayerTest : public testing::Test {
protected:
    PlayerTest() {
        makeProgramFolder(dir.path());
        freshContext();
    }

    void TearDown() override { stopPlayer(); }

    // A new run of the program on the same folder.
    void freshContext() {
        ctx = std::make_unique<AppContext>();
        ctx->system.programFolder = dir.path();
        ctx->reportError = [this](const std::string& m) { reported.push_back(m); };
        ctx->alertNow = [this](const std::string& m) { alerted.push_back(m); };
    }

    // Builds and wires the windows; nothing is shown yet.
    void createPlayer() {
        windows = createWindows(*ctx);
        wireWindows(*ctx, windows);
    }

    // Shows the main window and waits for the start-up that runs on its first show, scanning
    // allowed after its first paint included.
    void showPlayer() {
        windows.form1->show();
        ASSERT_TRUE(waitFor([&] { return ctx->firstShowDone && ctx->scanner.allowed; }));
    }

    void startPlayer() {
        createPlayer();
        showPlayer();
    }

    // Shuts the player down as the program does at its end, and deletes its windows.
    void stopPlayer() {
        if (windows.form1) {
            runShutdown(*ctx, windows);
            destroyWindows(windows);
        }
    }

    // Ends this run and readies the next one on the same folder.
    void restartPlayer() {
        stopPlayer();
        freshContext();
    }

    std::string savedFile(const std::string& name) const { return dir.path() + "bin/save/" + name; }

    TempFolder dir;
    std::unique_ptr<AppContext> ctx;
    Windows windows;
    std::vector<std::string> reported;
    std::vector<std::string> alerted;
};

}  // namespace brisk::test
