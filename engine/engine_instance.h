#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/main_thread.h"
#include "platform/process.h"

namespace brisk {

// How long an engine may take to quit when the program ends before it is killed: a working
// engine quits within a few hundredths of a second.
inline constexpr int kShutdownQuitMs = 200;

// One kind of engine (playback or scanning) and its current run. Every start gets a new
// instance number; output and exits of an older run are recognised and never touch a newer
// one. Lines and the exit are delivered on the main thread.
class EngineInstance {
public:
    using LineSink = std::function<void(const std::string& line)>;
    using ExitSink = std::function<void(int exitCode)>;

    explicit EngineInstance(MainThreadGate gate);
    ~EngineInstance();
    EngineInstance(const EngineInstance&) = delete;
    EngineInstance& operator=(const EngineInstance&) = delete;

    void setSinks(LineSink lines, ExitSink exit);
    // Output without a line feed (status lines) may wait this long to travel with what follows,
    // so a chatty engine wakes the main thread less often; 0 hands every read over at once.
    void setGatherMs(int ms);

    // Starts a run. On failure the exit sink runs at once, as if the process had ended.
    bool start(const std::vector<std::string>& argv, const std::string& workingFolder,
               const EnvironmentOverrides& env);

    // Writes one command line whole, or nothing: false when no run is active, its input is
    // full or closed, or the line is too long to go in at once. A command not written is not
    // among sentCommands().
    bool send(const std::string& command);
    // Ends the running process and whatever it started, at once.
    void kill();
    // Waits up to ms for the current process to end; true when it has.
    bool waitForEnd(int ms);
    // Runs the hand-overs of the engines, up to ms, until the current run's end has been
    // handled, so a new run starts after the old one's exit steps. Nothing else of the event
    // loop runs meanwhile. Returns at once when nothing runs.
    void awaitEndHandled(int ms);

    bool running() const;
    pid_t pid() const;
    int instanceNumber() const;
    // The commands written to the current run, for diagnostics and tests.
    const std::vector<std::string>& sentCommands() const;

    // At shutdown: asks the current run to quit and gives it up to quitMs, then kills every
    // run's process group and lets the threads finish (bounded). No sink runs any more. True
    // when no thread of this instance is left.
    bool shutdown(int quitMs);

private:
    struct Core;
    struct Run;
    std::shared_ptr<Core> core_;
};

}  // namespace brisk
