/*
 * Starts a child program with posix_spawn in a given working folder with the current environment,
 * and follows it until it is reaped. running() polls waitpid without blocking and, once the child
 * has ended, keeps its status so that signal(), wait() and the destructor leave the pid alone. The
 * destructor kills and reaps a child that is still unreaped. Two free helpers read a process's
 * state from /proc and collect a shell command's standard output.
 */
#include "tests/support/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "tests/support/test_support.h"

extern char** environ;

namespace brisk::test {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& workingFolder) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    // posix_spawn does no PATH search, so program must name the file itself. On failure pid_
    // becomes -1, started() is false and the other members do nothing.
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    // A child not yet reaped through running() is killed outright and waited for, so no zombie
    // outlives the object.
    if (pid_ > 0 && !reaped_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void ChildProcess::signal(int sig) {
    if (pid_ > 0 && !reaped_) {
        ::kill(pid_, sig);
    }
}

bool ChildProcess::running() {
    if (pid_ <= 0 || reaped_) {
        return false;
    }
    int status = 0;
    // WNOHANG returns 0 while the child runs. Only a return equal to pid_ means it ended and was
    // reaped here, after which the pid may belong to another process.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        reaped_ = true;
        status_ = status;
        return false;
    }
    return true;
}

int ChildProcess::wait(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // With no child the loop never runs and -1 comes back. Otherwise it polls every 10 ms until
    // the child exits or the deadline passes.
    while (pid_ > 0) {
        if (!running()) {
            return status_;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

bool processRunning(pid_t pid) {
    if (pid <= 0) {
        return false;
    }
    std::string stat = readText("/proc/" + std::to_string(pid) + "/stat");
    // The state follows the name, which is in parentheses and may hold anything.
    std::size_t close = stat.rfind(')');
    // The line reads "pid (name) S ...", so the state sits two bytes after the last ')'. For "7
    // (a) b) R 1" that is 'R'. A missing or too-short file reads as not running.
    if (close == std::string::npos || close + 2 >= stat.size()) {
        return false;
    }
    char state = stat[close + 2];
    return state != 'Z' && state != 'X';
}

std::string commandOutput(const std::string& command) {
    std::string out;
    // A failed popen gives an empty string, and the command's exit status is not looked at.
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) {
            out.append(buf, n);
        }
        ::pclose(p);
    }
    return out;
}

}  // namespace brisk::test
