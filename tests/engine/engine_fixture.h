#pragma once

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <QGuiApplication>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/playback.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tests/support/media_fixtures.h"
#include "tests/support/player_fixture.h"

namespace brisk::test {

// Whether the X server still has a window with this id, asked on a connection of our own.
inline bool xWindowExists(unsigned long id) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(id)), &error);
    const bool found = reply != nullptr;
    std::free(reply);
    std::free(error);
    xcb_disconnect(c);
    return found;
}

// The player with a real or scripted engine (or none), its windows shown on the X display, and
// a playlist filled directly. Whatever the player reports fails the test.
class EngineTest : public PlayerTest {
protected:
    enum class Engine { Real, Fake, Missing };

    void SetUp() override {
        if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb") {
            GTEST_SKIP() << "needs an X display and the xcb platform";
        }
    }

    std::string engineHome() const { return dir.path() + "bin/res/mpl/"; }

    // Installs the engine and starts the player.
    void startPlayer(Engine engine, const std::string& fakeScript = "normal") {
        installEngine(engine, fakeScript);
        ctx->reportError = [](const std::string& m) { ADD_FAILURE() << m; };
        ASSERT_NO_FATAL_FAILURE(PlayerTest::startPlayer());
        // Keep every line the engine prints, and pass it on as usual.
        ctx->playbackEngine->setSinks(
            [this](const std::string& line) {
                lines.push_back(line);
                onPlaybackLine(*ctx, line);
            },
            [this](int) { onPlaybackExit(*ctx); });
        // Opens right after start-up are dropped; tests do not wait for that.
        ctx->playback.lastOpenTick = tickCount() - 5000;
    }

    // Puts the engine (or none) into the program folder's engine home.
    void installEngine(Engine engine, const std::string& fakeScript = "normal") {
        namespace fs = std::filesystem;
        fs::create_directories(engineHome());
        fs::copy_file(BRISK_SOURCE_DIR "/data/mpl/config", engineHome() + "config",
                      fs::copy_options::overwrite_existing);
        fs::remove(engineHome() + "zozedezuzev");
        if (engine == Engine::Real) {
            fs::create_symlink("/usr/bin/mplayer", engineHome() + "zozedezuzev");
        } else if (engine == Engine::Fake) {
            fs::create_symlink(BRISK_BUILD_DIR "/brisk-fake-engine", engineHome() + "zozedezuzev");
            writeText(engineHome() + "fake-script", fakeScript);
        }
    }

    void setPlaylist(const std::vector<std::string>& paths) {
        ctx->playlist.entries.clear();
        for (const auto& p : paths) {
            BTPlaylist entry;
            entry.path = p;
            ctx->playlist.entries.push_back(entry);
        }
        ctx->playlist.current = -1;
    }

    void allowNextOpen() { ctx->playback.lastOpenTick = tickCount() - 5000; }

    bool waitMediaBegan() {
        return waitFor([&] { return ctx->playback.mediaBegan; }, 30000);
    }
    bool waitIdle() {
        return waitFor([&] { return !ctx->playbackEngine->running(); }, 30000);
    }
    // Every playlist entry has its scan results and the scanner has nothing left to do.
    bool waitPlaylistScanned() {
        return waitFor(
            [&] {
                return !ctx->scanner.busy &&
                       std::none_of(ctx->playlist.entries.begin(), ctx->playlist.entries.end(),
                                    [](const auto& e) { return e.lengthText.empty(); });
            },
            60000);
    }

    // The arguments the scripted engine received, as it recorded them.
    std::vector<std::string> fakeArguments() const {
        std::vector<std::string> args;
        std::string raw = readText(engineHome() + "fake-args");
        std::size_t start = 0;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\0') {
                args.push_back(raw.substr(start, i - start));
                start = i + 1;
            }
        }
        return args;
    }

    bool waitForLine(const std::string& text) {
        bool seen = waitFor(
            [&] { return std::find(lines.begin(), lines.end(), text) != lines.end(); }, 30000);
        if (!seen) {
            std::string tail;
            for (std::size_t i = lines.size() > 15 ? lines.size() - 15 : 0; i < lines.size(); ++i) {
                tail += "  [" + lines[i] + "]\n";
            }
            ADD_FAILURE() << "no line \"" << text << "\"; the last lines were:\n" << tail;
        }
        return seen;
    }

    std::vector<std::string> fakeCommands() const {
        return splitLines(readText(engineHome() + "fake-commands"));
    }

    std::vector<std::string> lines;
};

}  // namespace brisk::test
