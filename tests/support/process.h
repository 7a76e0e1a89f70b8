#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace brisk::test {

// A program started from outside, as a user would start it.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::string& workingFolder);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // False once the process has ended (it is then reaped and its status kept).
    bool running();
    int status() const { return status_; }
    void signal(int sig);
    // Waits up to timeoutMs for the exit; returns the exit status as waitpid gives it, or -1.
    int wait(int timeoutMs);

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = -1;
};

// True while a process with this id runs; a zombie no one reaps counts as ended.
bool processRunning(pid_t pid);

// Output of a command run through the shell (test helpers only: xwininfo and the like).
std::string commandOutput(const std::string& command);

}  // namespace brisk::test
