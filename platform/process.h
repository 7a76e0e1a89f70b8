#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisk {

// A child process whose standard input is a pipe we write to and whose standard output and
// standard error share one pipe we read from. Our pipe ends are close-on-exec; no shell is
// involved: the child gets the argument vector as it is. The child leads a process group of its
// own, so whatever it starts can be ended with it (killProcessGroup).
struct SpawnedProcess {
    pid_t pid = -1;
    int inputWrite = -1;  // non-blocking
    int outputRead = -1;
    std::string error;  // why the start failed
};

using EnvironmentOverrides = std::vector<std::pair<std::string, std::string>>;

SpawnedProcess spawnWithPipes(const std::vector<std::string>& argv,
                              const std::string& workingFolder, const EnvironmentOverrides& env);

// Writes a text of at most PIPE_BUF bytes to a non-blocking pipe whole or not at all, so a
// child that does not read its input can neither stall us nor be handed half a line. A longer
// text is refused. Returns false when nothing was written: the pipe is full or closed.
bool writeWithoutBlocking(int fd, std::string_view data);

// Reads up to `size` bytes, retrying on interrupts; 0 at the end, -1 on error.
long readSome(int fd, char* buffer, std::size_t size);

// Waits up to ms for data (or the end) on a descriptor.
bool waitReadable(int fd, int ms);

// A descriptor another thread raises to end a wait in waitReadableUnlessWoken; -1 on failure.
int makeWakeDescriptor();
void raiseWake(int wakeFd);
// Waits without a time limit for data (or the end) on fd; false once wakeFd has been raised.
bool waitReadableUnlessWoken(int fd, int wakeFd);

void closeDescriptor(int& fd);

// Waits until the process has ended, without reaping it.
void waitUntilEnded(pid_t pid);
// Reaps an ended process; returns its exit code (128 + signal number when killed).
int reap(pid_t pid);
// Kills a process started by spawnWithPipes and everything left in its process group. Call it
// before the process is reaped: until then its id cannot name another group.
void killProcessGroup(pid_t leader);

// Ignores SIGPIPE for the whole program, so a write to a closed pipe fails instead.
void ignoreBrokenPipes();

// Turns SIGTERM and SIGINT into a byte on a descriptor, so the event loop can end the program
// the way it closes its main window. Returns the descriptor to watch, or -1 when it cannot be
// set up (the signals then keep their default action). Call it once.
int watchTerminationRequests();
// Takes one request off that descriptor.
void takeTerminationRequest(int fd);

}  // namespace brisk
