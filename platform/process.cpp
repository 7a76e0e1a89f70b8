/*
 * Starts child programs with posix_spawn, giving each a pipe for standard input and one shared
 * pipe for standard output and error, and offers the calls that work those descriptors. A caller
 * writes with writeWithoutBlocking, reads with readSome after waitReadable or
 * waitReadableUnlessWoken, and another thread ends the second wait through raiseWake on an
 * eventfd. To stop a child, killProcessGroup is called while the process is still unreaped;
 * waitUntilEnded waits without reaping and reap collects the exit code. watchTerminationRequests
 * turns SIGTERM and SIGINT into bytes on a socket pair for the event loop.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <map>

extern char** environ;

namespace brisk {

namespace {

// Current environment first, in its order, then overrides: an existing name is replaced in place,
// a new one is appended. A=1, B=2 with overrides {B,3}, {C,4} gives A=1, B=3, C=4. An entry
// without '=' uses the whole entry as its name.
std::vector<std::string> mergedEnvironment(const EnvironmentOverrides& overrides) {
    std::map<std::string, std::string> vars;
    std::vector<std::string> order;
    for (char** e = environ; e && *e; ++e) {
        std::string entry = *e;
        std::size_t eq = entry.find('=');
        std::string name = entry.substr(0, eq);
        // emplace keeps the first of duplicated names.
        if (vars.emplace(name, entry).second) {
            order.push_back(name);
        }
    }
    for (const auto& [name, value] : overrides) {
        if (vars.find(name) == vars.end()) {
            order.push_back(name);
        }
        vars[name] = name + "=" + value;
    }
    std::vector<std::string> out;
    out.reserve(order.size());
    for (const auto& name : order) {
        out.push_back(vars[name]);
    }
    return out;
}

}  // namespace

SpawnedProcess spawnWithPipes(const std::vector<std::string>& argv,
                              const std::string& workingFolder, const EnvironmentOverrides& env) {
    SpawnedProcess p;
    if (argv.empty()) {
        p.error = "no program";
        return p;
    }
    int input[2];
    int output[2];
    // All four ends are close-on-exec so none leaks into any child; the dup2 actions below give
    // the child copies at 0, 1 and 2 without that flag, so it keeps only those.
    if (::pipe2(input, O_CLOEXEC) != 0) {
        p.error = std::strerror(errno);
        return p;
    }
    if (::pipe2(output, O_CLOEXEC) != 0) {
        p.error = std::strerror(errno);
        ::close(input[0]);
        ::close(input[1]);
        return p;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, output[1], 2);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());

    // The child starts with default signal handling and nothing blocked.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGINT);
    // Ignored dispositions survive exec, and ignoreBrokenPipes makes this process ignore SIGPIPE,
    // so the child is reset to the defaults for these three signals.
    posix_spawnattr_setsigdefault(&attr, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    // A group of its own (group id = its process id) holds whatever it starts.
    posix_spawnattr_setpgroup(&attr, 0);
    // The attributes set above take effect only with their flags.
    posix_spawnattr_setflags(
        &attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    // posix_spawn takes char* const[]; the strings stay alive in argv throughout the call.
    std::vector<char*> args;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    std::vector<std::string> envStrings = mergedEnvironment(env);
    std::vector<char*> envp;
    for (auto& e : envStrings) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    // posix_spawn, unlike posix_spawnp, does no PATH search, so argv[0] must name the program file
    // itself.
    int rc = ::posix_spawn(&p.pid, argv[0].c_str(), &actions, &attr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);

    // The child's ends are closed on our side whether or not the start succeeded.
    ::close(input[0]);
    ::close(output[1]);
    // posix_spawn returns its error number instead of setting errno.
    if (rc != 0) {
        p.pid = -1;
        p.error = std::strerror(rc);
        ::close(input[1]);
        ::close(output[0]);
        return p;
    }
    ::fcntl(input[1], F_SETFL, ::fcntl(input[1], F_GETFL) | O_NONBLOCK);
    p.inputWrite = input[1];
    p.outputRead = output[0];
    return p;
}

bool writeWithoutBlocking(int fd, std::string_view data) {
    // Up to PIPE_BUF bytes go into a pipe in one piece or not at all; more could be cut.
    if (fd < 0 || data.size() > PIPE_BUF) {
        return false;
    }
    // On a non-blocking pipe a write of at most PIPE_BUF bytes is all or nothing, so anything but
    // the full count, such as EAGAIN on a full pipe or EPIPE, yields false.
    for (;;) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return n == static_cast<ssize_t>(data.size());
    }
}

long readSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        ssize_t n = ::read(fd, buffer, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return static_cast<long>(n);
    }
}

bool waitReadable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        int r = ::poll(&p, 1, ms);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        return r > 0;
    }
}

// The counter starts at zero; non-blocking so raiseWake never waits.
int makeWakeDescriptor() {
    return ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

void raiseWake(int wakeFd) {
    if (wakeFd >= 0) {
        // Nothing here reads the counter back, so once raised the descriptor stays readable and
        // every later waitReadableUnlessWoken returns false.
        eventfd_write(wakeFd, 1);
    }
}

bool waitReadableUnlessWoken(int fd, int wakeFd) {
    pollfd p[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    for (;;) {
        int r = ::poll(p, 2, -1);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        // The wake is checked first: when data and wake are both ready the result is false.
        if (r < 0 || p[1].revents != 0) {
            return false;
        }
        return true;
    }
}

void closeDescriptor(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

void waitUntilEnded(pid_t pid) {
    // WNOWAIT leaves the child a zombie, so its pid and its group id stay reserved until reap and
    // killProcessGroup can still reach the group.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 &&
           errno == EINTR) {
    }
}

int reap(pid_t pid) {
    int status = 0;
    // Retries interrupts; any other error, such as ECHILD for a process already reaped, gives -1.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        // A child killed by SIGKILL (9) gives 128 + 9 = 137.
        return 128 + WTERMSIG(status);
    }
    return -1;
}

void killProcessGroup(pid_t leader) {
    // A negative pid addresses the whole group, whose id equals the leader's pid because
    // spawnWithPipes set group 0.
    if (leader > 0) {
        ::kill(-leader, SIGKILL);
    }
}

void ignoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

namespace {

// Global so the signal handler can reach it; the handler uses only write, which is
// async-signal-safe.
int terminationPipe[2] = {-1, -1};

void onTerminate(int) {
    char c = 1;
    [[maybe_unused]] auto n = ::write(terminationPipe[1], &c, 1);
}

}  // namespace

int watchTerminationRequests() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, terminationPipe) != 0) {
        return -1;
    }
    struct sigaction sa {};
    sa.sa_handler = onTerminate;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART lets most system calls interrupted by these signals resume instead of failing
    // with EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    // Handlers are installed only after the socket pair exists, so they always have a descriptor
    // to write to; if socketpair fails, the signals keep their defaults.
    return terminationPipe[0];
}

void takeTerminationRequest(int fd) {
    char c;
    // Each signal writes one byte, so one call takes one request; the read blocks, so call it only
    // when the descriptor is readable.
    [[maybe_unused]] auto n = ::read(fd, &c, 1);
}

}  // namespace brisk
