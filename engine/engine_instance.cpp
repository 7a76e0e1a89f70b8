#include "engine/engine_instance.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/line_splitter.h"
#include "platform/system.h"

namespace brisk {

namespace {

constexpr std::size_t kChunk = 1024;
// How long the end of a run waits for its last output. Normally the pipe closes with the
// process group; a process that left the group may hold it open for good.
constexpr int kLastOutputWaitMs = 1000;
// Once every process of the instance has been killed, its threads end within moments; this
// only bounds a machine that is very slow.
constexpr int kThreadsWaitMs = 2000;

// A playing engine prints a status line, ended by a bare CR, every few milliseconds. When the
// owner allows it, such output is gathered for a while and handed over in one chunk, so neither
// the reader nor the main thread wakes for every line. Anything with a line feed (identify
// lines, the video line, answers) is handed over at once.

// Reads one chunk of at most kChunk bytes; 0 at the end of the output or once woken.
std::size_t readChunk(int fd, int wakeFd, char* buffer, int gatherMs) {
    if (!waitReadableUnlessWoken(fd, wakeFd)) {
        return 0;
    }
    long first = readSome(fd, buffer, kChunk);
    if (first <= 0) {
        return 0;
    }
    std::size_t size = static_cast<std::size_t>(first);
    if (size == kChunk || gatherMs <= 0 || std::memchr(buffer, '\n', size)) {
        return size;
    }
    sleepMs(gatherMs);
    while (size < kChunk && waitReadable(fd, 0)) {
        long more = readSome(fd, buffer + size, kChunk - size);
        if (more <= 0) {
            break;  // the end is reported by the next read
        }
        size += static_cast<std::size_t>(more);
    }
    return size;
}

}  // namespace

// One process and its pipes. The reader thread owns the output end; the main thread owns
// the input end.
struct EngineInstance::Run {
    Run() = default;
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        closeDescriptor(inputWrite);
        closeDescriptor(wake);
    }

    int number = 0;
    pid_t pid = -1;
    int inputWrite = -1;
    int wake = -1;  // raised to end the reader's wait

    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;       // the process has ended (set before it is reaped)
    bool readerDone = false;  // every output chunk has been handed over
};

struct EngineInstance::Core {
    explicit Core(MainThreadGate g) : gate(std::move(g)) {}

    MainThreadGate gate;  // the threads' own handle: they may outlive the gate's owner
    LineSink lines;
    ExitSink exit;
    LineSplitter splitter;
    std::shared_ptr<Run> current;            // main thread only
    std::vector<std::shared_ptr<Run>> live;  // every run not yet ended, old ones too
    int counter = 0;
    int gatherMs = 0;
    std::vector<std::string> sent;

    std::mutex threadsMutex;
    std::condition_variable threadsChanged;
    int liveThreads = 0;

    void threadStarted() {
        std::lock_guard lock(threadsMutex);
        ++liveThreads;
    }
    void threadFinished() {
        std::lock_guard lock(threadsMutex);
        --liveThreads;
        threadsChanged.notify_all();
    }

    // Main thread: the common end of a run, then the owner's steps for the current run only.
    void handleExit(const std::shared_ptr<Run>& run, int code) {
        closeDescriptor(run->inputWrite);
        std::erase(live, run);
        if (run != current) {
            return;
        }
        current.reset();
        splitter.clear();
        if (exit) {
            exit(code);
        }
    }
};

EngineInstance::EngineInstance(MainThreadGate gate)
    : core_(std::make_shared<Core>(std::move(gate))) {
    // A command written just after the engine ended must fail, not end our process.
    ignoreBrokenPipes();
}

EngineInstance::~EngineInstance() {
    shutdown(0);
}

void EngineInstance::setGatherMs(int ms) {
    core_->gatherMs = ms;
}

void EngineInstance::setSinks(LineSink lines, ExitSink exit) {
    core_->lines = std::move(lines);
    core_->exit = std::move(exit);
}

bool EngineInstance::start(const std::vector<std::string>& argv, const std::string& workingFolder,
                           const EnvironmentOverrides& env) {
    auto core = core_;
    auto run = std::make_shared<Run>();
    run->number = ++core->counter;
    core->sent.clear();
    core->splitter.clear();
    SpawnedProcess p = spawnWithPipes(argv, workingFolder, env);
    if (p.pid <= 0) {
        core->current.reset();
        if (core->exit) {
            core->exit(-1);
        }
        return false;
    }
    run->pid = p.pid;
    run->inputWrite = p.inputWrite;
    run->wake = makeWakeDescriptor();
    core->current = run;
    core->live.push_back(run);

    // Exit watcher: waits for the end, lets the reader finish, reaps, hands the exit over.
    core->threadStarted();
    std::thread([core, run] {
        waitUntilEnded(run->pid);
        // What the engine started ends with it, and lets go of the output pipe.
        killProcessGroup(run->pid);
        {
            std::unique_lock lock(run->mutex);
            run->ended = true;
            run->changed.notify_all();
            // Deliver the last output first; a process that left the group and holds the pipe
            // cannot hold the exit back for long, nor keep the reader waiting.
            run->changed.wait_for(lock, std::chrono::milliseconds(kLastOutputWaitMs),
                                  [&] { return run->readerDone; });
        }
        raiseWake(run->wake);
        int code = reap(run->pid);
        core->gate.run([core, run, code] { core->handleExit(run, code); });
        core->threadFinished();
    }).detach();

    // Output reader: hands every chunk to the main thread and waits for it.
    core->threadStarted();
    int fd = p.outputRead;
    int gatherMs = core->gatherMs;
    std::thread([core, run, fd, gatherMs]() mutable {
        char buffer[kChunk];
        for (;;) {
            std::size_t n = readChunk(fd, run->wake, buffer, gatherMs);
            if (n == 0) {
                break;
            }
            std::string chunk(buffer, n);
            bool delivered = core->gate.run([core, run, &chunk] {
                if (run != core->current) {
                    return;
                }
                core->splitter.feed(chunk, [&](const std::string& line) {
                    if (core->lines && run == core->current) {
                        core->lines(line);
                    }
                });
            });
            if (!delivered) {
                break;
            }
        }
        closeDescriptor(fd);
        {
            std::lock_guard lock(run->mutex);
            run->readerDone = true;
            run->changed.notify_all();
        }
        core->threadFinished();
    }).detach();
    return true;
}

bool EngineInstance::send(const std::string& command) {
    auto& run = core_->current;
    if (!run || run->inputWrite < 0) {
        return false;
    }
    if (!writeWithoutBlocking(run->inputWrite, command + "\n")) {
        return false;
    }
    core_->sent.push_back(command);
    return true;
}

void EngineInstance::kill() {
    auto run = core_->current;
    if (!run) {
        return;
    }
    std::lock_guard lock(run->mutex);
    if (!run->ended) {
        killProcessGroup(run->pid);
    }
}

bool EngineInstance::waitForEnd(int ms) {
    auto run = core_->current;
    if (!run) {
        return true;
    }
    std::unique_lock lock(run->mutex);
    return run->changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return run->ended; });
}

void EngineInstance::awaitEndHandled(int ms) {
    int64_t deadline = tickCount() + ms;
    while (running() && tickCount() < deadline) {
        sleepMs(5);
        core_->gate.runWaiting();
    }
}

bool EngineInstance::running() const {
    return core_->current != nullptr;
}

pid_t EngineInstance::pid() const {
    return core_->current ? core_->current->pid : -1;
}

int EngineInstance::instanceNumber() const {
    return core_->counter;
}

const std::vector<std::string>& EngineInstance::sentCommands() const {
    return core_->sent;
}

bool EngineInstance::shutdown(int quitMs) {
    core_->lines = nullptr;
    core_->exit = nullptr;
    if (running() && quitMs > 0) {
        send("quit");
        waitForEnd(quitMs);
    }
    for (const auto& run : core_->live) {
        {
            std::lock_guard lock(run->mutex);
            if (!run->ended) {
                killProcessGroup(run->pid);
            }
        }
        raiseWake(run->wake);
    }
    // Let pending hand-overs run while the threads finish.
    int64_t deadline = tickCount() + kThreadsWaitMs;
    for (;;) {
        {
            std::unique_lock lock(core_->threadsMutex);
            if (core_->threadsChanged.wait_for(lock, std::chrono::milliseconds(5),
                                               [&] { return core_->liveThreads == 0; })) {
                return true;
            }
        }
        if (tickCount() > deadline) {
            return false;
        }
        core_->gate.runWaiting();
    }
}

}  // namespace brisk
