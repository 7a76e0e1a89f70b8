#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/open_request.h"
#include "prefs/associations.h"
#include "tests/support/media_fixtures.h"
#include "tests/support/process.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;

constexpr int kBoundMs = 60000;

// Processes whose parent is the given one.
std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> children;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::string name = entry.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) {
            continue;
        }
        std::string stat = test::readText("/proc/" + name + "/stat");
        std::size_t close = stat.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        std::istringstream fields(stat.substr(close + 1));
        std::string state;
        pid_t ppid = 0;
        if (fields >> state >> ppid && ppid == parent) {
            children.push_back(std::stoi(name));
        }
    }
    return children;
}

std::vector<std::string> argumentsOf(pid_t pid) {
    std::string raw = test::readText("/proc/" + std::to_string(pid) + "/cmdline");
    std::vector<std::string> args;
    std::size_t start = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\0') {
            args.push_back(raw.substr(start, i - start));
            start = i + 1;
        }
    }
    return args;
}

// When a process started, in seconds since boot.
double startSeconds(pid_t pid) {
    std::string stat = test::readText("/proc/" + std::to_string(pid) + "/stat");
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) {
        return 0;
    }
    // After the name, the state is field 3 and the start time field 22.
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22; ++i) {
        if (!(fields >> field)) {
            return 0;
        }
    }
    return std::stod(field) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

struct Engine {
    pid_t pid = -1;
    std::string file;  // its last argument
    double started = 0;
};

// The player's playback engine; the scanning engine is started without "-idx".
std::optional<Engine> playbackEngine(pid_t player) {
    for (pid_t child : childrenOf(player)) {
        std::vector<std::string> args = argumentsOf(child);
        if (std::find(args.begin(), args.end(), "-idx") != args.end()) {
            return Engine{child, args.back(), startSeconds(child)};
        }
    }
    return std::nullopt;
}

bool engineOf(pid_t player, const std::string& file) {
    auto engine = playbackEngine(player);
    return engine && engine->file == file;
}

// Name of the first viewable window of the process titled by the player, or nothing. The tree
// lists a window before its children, so this is the main window.
std::optional<std::string> mainWindowName(pid_t pid) {
    std::istringstream tree(test::commandOutput("xwininfo -root -tree 2>/dev/null"));
    std::string line;
    while (std::getline(tree, line)) {
        std::size_t open = line.find('"');
        std::size_t close = line.find("\": (");
        std::size_t id = line.find("0x");
        if (open == std::string::npos || close == std::string::npos || id > open) {
            continue;
        }
        std::string name = line.substr(open + 1, close - open - 1);
        if (name.find("Brisk Player") == std::string::npos) {
            continue;
        }
        std::string window = line.substr(id, line.find(' ', id) - id);
        std::string owner = test::commandOutput("xprop -id " + window + " _NET_WM_PID 2>/dev/null");
        if (owner.find("= " + std::to_string(pid) + "\n") == std::string::npos) {
            continue;
        }
        if (test::commandOutput("xwininfo -id " + window + " 2>/dev/null").find("IsViewable") !=
            std::string::npos) {
            return name;
        }
    }
    return std::nullopt;
}

int exitCodeOf(test::ChildProcess& process) {
    int status = process.wait(kBoundMs);
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Arguments for /bin/sh that start the program with the arguments and its standard error going
// to the errors file, after the shell command before (given as "command &&", or empty).
std::vector<std::string> loggedStart(const std::string& program, const std::string& errors,
                                     const std::vector<std::string>& args,
                                     const std::string& before = "") {
    std::vector<std::string> all{
        "-c", "errors=$1; shift; " + before + " exec \"$0\" \"$@\" 2>\"$errors\"", program, errors};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

sockaddr_un addressOf(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    return address;
}

// A socket bound at the path, listening when asked; -1 on failure.
int bindAt(const std::string& socketPath, bool listen) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = addressOf(socketPath);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (listen && ::listen(fd, 4) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A raw client of the channel.
int connectTo(const std::string& socketPath) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address = addressOf(socketPath);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes until everything is sent or the instance closes the connection; the bytes sent.
std::size_t sendUntilRefused(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EAGAIN) {
            pollfd pfd{fd, POLLOUT, 0};
            if (::poll(&pfd, 1, kBoundMs) <= 0) {
                break;
            }
            continue;
        }
        break;
    }
    return sent;
}

// True once the instance has closed the connection, which it does after handling it.
bool closedByInstance(int fd) {
    char buffer[256];
    for (;;) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, kBoundMs) <= 0) {
            return false;
        }
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno == ECONNRESET)) {
            return true;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
    }
}

bool sendRequest(const std::string& socketPath, const std::string& text) {
    int fd = connectTo(socketPath);
    if (fd < 0) {
        return false;
    }
    bool handled = sendUntilRefused(fd, text) == text.size() && ::shutdown(fd, SHUT_WR) == 0 &&
                   closedByInstance(fd);
    ::close(fd);
    return handled;
}

// Everything the peer sends until it shuts its side.
std::string readToEnd(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, kBoundMs) <= 0) {
            return text + "<no end>";
        }
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// Waits until some process opens the named file in the watched folder.
bool opened(int watch, const std::string& name) {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        pollfd pfd{watch, POLLIN, 0};
        if (::poll(&pfd, 1, kBoundMs) <= 0) {
            return false;
        }
        ssize_t n = ::read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && name == event->name) {
                return true;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

// A started program; engines it leaves behind go with it.
class Program {
public:
    Program(const std::string& path, const std::vector<std::string>& args, const std::string& cwd)
        : process_(path, args, cwd) {}
    ~Program() {
        if (process_.running()) {
            for (pid_t child : childrenOf(process_.pid())) {
                ::kill(child, SIGKILL);
            }
        }
    }
    test::ChildProcess& operator*() { return process_; }
    test::ChildProcess* operator->() { return &process_; }

private:
    test::ChildProcess process_;
};

// The built program in a folder whose path has spaces and non-ASCII bytes, with a silent engine
// and its own channel folder, and copies of the generated media.
class ShellOpenChannel : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs an X display";
        }
        folder = dir.path() + "Brisk Player \xc3\xbc/";
        program = folder + "brisk-player";
        fs::create_directories(folder + "bin");
        fs::copy(BRISK_BUILD_DIR "/brisk-player", program);
        fs::copy(BRISK_BUILD_DIR "/brisk-player-window", folder + "brisk-player-window");
        fs::copy(BRISK_BUILD_DIR "/bin/res", folder + "bin/res",
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        test::makeProgramFolder(folder);
        std::istringstream config(test::readText(BRISK_SOURCE_DIR "/data/mpl/config"));
        std::string silent, line;
        while (std::getline(config, line)) {
            silent += (line.rfind("ao=", 0) == 0 ? "ao=null" : line) + "\n";
        }
        test::writeText(folder + "bin/res/mpl/config", silent);

        channel = dir.path() + "channel/";
        socketPath = channel + "open.sock";
        ::setenv("BRISK_CHANNEL_DIR", channel.c_str(), 1);
        media = dir.path() + "media/";
        cwd = dir.path() + "cwd/";
        fs::create_directories(media);
        fs::create_directories(cwd);
    }

    void TearDown() override { ::unsetenv("BRISK_CHANNEL_DIR"); }

    // A copy of a generated clip under the given name.
    std::string placeClip(const std::string& name, const std::string& clip) {
        std::string path = media + name;
        fs::copy_file(clip, path);
        return path;
    }

    bool windowShown(test::ChildProcess& p) {
        return test::waitFor([&] { return mainWindowName(p.pid()) || !p.running(); }, kBoundMs) &&
               p.running();
    }

    test::TempFolder dir;
    std::string folder, program, channel, socketPath, media, cwd;
};

TEST_F(ShellOpenChannel, InstanceTakesFilesFromLaterStartsAndOutlastsHostileClients) {
    const std::string firstName = "-first clip \xc3\xa9.avi";
    const std::string first = placeClip(firstName, test::mediaFixtures().middle);
    const std::string second =
        placeClip("second clip \xe6\x97\xa5.avi", test::mediaFixtures().short1);
    const std::string third = media + "third.avi";
    fs::copy_file(second, third);

    Program instance(program, {}, cwd);
    ASSERT_TRUE(windowShown(*instance));
    EXPECT_EQ(fs::status(channel).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(socketPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A relative path from another working folder; the start hands it over and ends.
    {
        test::ChildProcess start(program, {firstName}, media);
        EXPECT_EQ(exitCodeOf(start), 0);
    }
    std::optional<Engine> engine;
    ASSERT_TRUE(test::waitFor(
        [&] {
            engine = playbackEngine(instance->pid());
            return engine && engine->file == first;
        },
        kBoundMs));
    EXPECT_TRUE(test::waitFor(
        [&] {
            auto name = mainWindowName(instance->pid());
            return name && name->find("-first clip") != std::string::npos;
        },
        kBoundMs));

    // A start without files while the instance runs ends too.
    {
        test::ChildProcess start(program, {}, cwd);
        EXPECT_EQ(exitCodeOf(start), 0);
    }

    // A file sent while the first plays is only added: the first goes on in the same engine, and
    // the second follows when it ends. The start ends once the instance has handled its request.
    {
        test::ChildProcess start(program, {second}, cwd);
        EXPECT_EQ(exitCodeOf(start), 0);
    }
    auto playing = playbackEngine(instance->pid());
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->pid, engine->pid);
    EXPECT_EQ(playing->file, first);
    std::optional<Engine> next;
    EXPECT_TRUE(test::waitFor(
        [&] {
            next = playbackEngine(instance->pid());
            return next && next->file == second;
        },
        kBoundMs));
    // Playback runs no faster than real time: the first played through its 20 s.
    if (next) {
        EXPECT_GT(next->started - engine->started, 15.0);
    }

    // Hostile clients: one that never writes stays connected throughout.
    int silent = connectTo(socketPath);
    ASSERT_GE(silent, 0);
    using namespace std::string_literals;
    std::string garbage = "\0\xff\xfe[Open(\"/x\0y\")]\n[Open(\n[Play(\"/z\")]\r\n"s;
    for (int i = 0; i < 4096; ++i) {
        garbage += static_cast<char>((i * 37) % 256);
    }
    EXPECT_TRUE(sendRequest(socketPath, garbage));

    int flood = connectTo(socketPath);
    ASSERT_GE(flood, 0);
    const std::string mebibyte(1 << 20, 'x');
    EXPECT_LT(sendUntilRefused(flood, mebibyte), mebibyte.size());
    EXPECT_TRUE(closedByInstance(flood));
    ::close(flood);

    std::vector<int> many;
    for (int i = 0; i < 50; ++i) {
        many.push_back(connectTo(socketPath));
        ASSERT_GE(many.back(), 0) << "connection " << i;
    }
    const std::string request = "[Open(\"" + second + "\")]\r\n";
    for (int fd : many) {
        EXPECT_EQ(sendUntilRefused(fd, request), request.size());
        ::shutdown(fd, SHUT_WR);
    }
    for (std::size_t i = 0; i < many.size(); ++i) {
        EXPECT_TRUE(closedByInstance(many[i])) << "connection " << i;
        ::close(many[i]);
    }

    // After all that a request is still handled, and the window is still there.
    EXPECT_TRUE(sendRequest(socketPath, "[Open(\"" + third + "\")]"));
    EXPECT_TRUE(mainWindowName(instance->pid()).has_value());
    ::close(silent);

    instance->signal(SIGTERM);
    EXPECT_EQ(exitCodeOf(*instance), 0);
    EXPECT_FALSE(fs::exists(socketPath));
}

TEST_F(ShellOpenChannel, StartThatLosesTheLockHandsItsFilesToTheWinner) {
    // The test plays an instance that is still starting: it holds the lock but does not listen.
    fs::create_directories(channel);
    fs::permissions(channel, fs::perms::owner_all);
    int lock = ::open((channel + "open.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(::inotify_add_watch(watch, channel.c_str(), IN_OPEN), 0);

    const std::string odd = "-x \xff\xc3\xa9 y.avi";
    const std::string quoted = "a\"b\n.avi";
    test::ChildProcess start(program, {odd, quoted, "/abs/z.avi"}, cwd);
    // It finds no channel and tries the lock; only then does the channel come up.
    ASSERT_TRUE(opened(watch, "open.lock"));
    int server = bindAt(socketPath, true);
    ASSERT_GE(server, 0);
    pollfd pfd{server, POLLIN, 0};
    ASSERT_EQ(::poll(&pfd, 1, kBoundMs), 1);
    int client = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
    ASSERT_GE(client, 0);

    // Byte for byte and made absolute; a path with a double quote or a line feed goes escaped.
    std::istringstream received(readToEnd(client));
    std::vector<std::string> lines;
    for (std::string line; std::getline(received, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[Open(\"" + cwd + odd + "\")]");
    EXPECT_TRUE(lines[1].starts_with("[OpenEscaped(\"")) << lines[1];
    EXPECT_EQ(lines[2], "[Open(\"/abs/z.avi\")]");
    EXPECT_EQ(openRequestPaths(lines),
              (std::vector<std::string>{cwd + odd, cwd + quoted, "/abs/z.avi"}));
    ::close(client);
    EXPECT_EQ(exitCodeOf(start), 0);
    ::close(server);
    ::close(watch);
    ::close(lock);
}

TEST_F(ShellOpenChannel, NamesWithQuotesLineFeedsAndBadUtf8OpenInTheRunningInstance) {
    const std::string quoted = placeClip("say \"hi\".avi", test::mediaFixtures().video);
    const std::string oddName = "two\nlines \xff\xfe\".avi";
    const std::string odd = placeClip(oddName, test::mediaFixtures().short1);
    ASSERT_TRUE(fs::exists(quoted) && fs::exists(odd));

    Program instance(program, {}, cwd);
    ASSERT_TRUE(windowShown(*instance));
    {
        test::ChildProcess start(program, {quoted}, cwd);
        EXPECT_EQ(exitCodeOf(start), 0);
    }
    EXPECT_TRUE(test::waitFor([&] { return engineOf(instance->pid(), quoted); }, kBoundMs));
    EXPECT_TRUE(test::waitFor(
        [&] {
            auto name = mainWindowName(instance->pid());
            return name && name->find("say \"hi\".avi") != std::string::npos;
        },
        kBoundMs));

    // Given by a relative name while the first plays: it is added and follows.
    {
        test::ChildProcess start(program, {oddName}, media);
        EXPECT_EQ(exitCodeOf(start), 0);
    }
    EXPECT_TRUE(test::waitFor([&] { return engineOf(instance->pid(), odd); }, kBoundMs));

    instance->signal(SIGTERM);
    EXPECT_EQ(exitCodeOf(*instance), 0);
}

TEST_F(ShellOpenChannel, StartThatCannotHandItsFilesOverSaysWhyAndFails) {
    const std::string clip = placeClip("clip.avi", test::mediaFixtures().middle);
    Program instance(program, {}, cwd);
    ASSERT_TRUE(windowShown(*instance));
    const std::string errors = dir.path() + "errors.txt";

    // From a working folder that is gone a relative name cannot be made absolute; the other
    // file is still handed over.
    const std::string gone = dir.path() + "gone/";
    fs::create_directories(gone);
    {
        test::ChildProcess start(
            "/bin/sh", loggedStart(program, errors, {"lost.avi", clip}, "rmdir -- \"$(pwd)\" &&"),
            gone);
        EXPECT_EQ(exitCodeOf(start), 1);
    }
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_NE(test::readText(errors).find("\"lost.avi\""), std::string::npos)
        << test::readText(errors);
    EXPECT_TRUE(test::waitFor([&] { return engineOf(instance->pid(), clip); }, kBoundMs));

    // A player that has stopped answering: the start says so rather than claim the file went.
    instance->signal(SIGSTOP);
    {
        test::ChildProcess start("/bin/sh", loggedStart(program, errors, {clip}), cwd);
        EXPECT_EQ(exitCodeOf(start), 1);
    }
    EXPECT_NE(test::readText(errors).find("did not confirm"), std::string::npos)
        << test::readText(errors);
    instance->signal(SIGCONT);

    instance->signal(SIGTERM);
    EXPECT_EQ(exitCodeOf(*instance), 0);
}

TEST_F(ShellOpenChannel, TwoStartsAtOnceMakeOneInstance) {
    const std::string a = placeClip("a \xc3\xa9.avi", test::mediaFixtures().video);
    const std::string b = media + "b.avi";
    fs::copy_file(a, b);

    // A socket file left behind by a run that crashed.
    fs::create_directories(channel);
    fs::permissions(channel, fs::perms::owner_all);
    int stale = bindAt(socketPath, false);
    ASSERT_GE(stale, 0);
    ::close(stale);

    Program one(program, {a}, cwd);
    Program two(program, {b}, cwd);
    // One hands its file to the other and ends; the other becomes the instance.
    ASSERT_TRUE(test::waitFor([&] { return !one->running() || !two->running(); }, kBoundMs));
    Program& gone = one->running() ? two : one;
    Program& instance = one->running() ? one : two;
    EXPECT_TRUE(WIFEXITED(gone->status()) && WEXITSTATUS(gone->status()) == 0);
    ASSERT_TRUE(windowShown(*instance));
    EXPECT_TRUE(test::waitFor(
        [&] { return engineOf(instance->pid(), a) || engineOf(instance->pid(), b); }, kBoundMs));

    instance->signal(SIGTERM);
    EXPECT_EQ(exitCodeOf(*instance), 0);
}

// A file opened from the desktop goes to the default application of its type, whose desktop
// entry starts the program with it: the running player plays it.
TEST_F(ShellOpenChannel, FileOpenedFromTheDesktopReachesTheRunningPlayer) {
    const std::string clip = placeClip("desktop clip \xc3\xa9.avi", test::mediaFixtures().short1);
    const std::string config = dir.path() + "xdg config/";
    const std::string data = dir.path() + "xdg data/";
    AssociationClasses classes({folder, config, data});
    ASSERT_FALSE(classes.open());
    ASSERT_FALSE(applyAssociations(folder + "bin/save/fa.dat", {{".avi", true}}, classes));

    Program instance(program, {}, cwd);
    ASSERT_TRUE(windowShown(*instance));
    std::optional<test::ChildProcess> open;
    {
        const test::ScopedVariable configHome("XDG_CONFIG_HOME", config.c_str());
        const test::ScopedVariable dataHome("XDG_DATA_HOME", data.c_str());
        open.emplace("/usr/bin/gio", std::vector<std::string>{"open", clip}, cwd);
    }
    EXPECT_EQ(exitCodeOf(*open), 0);
    EXPECT_TRUE(test::waitFor(
        [&] {
            auto engine = playbackEngine(instance->pid());
            return engine && engine->file == clip;
        },
        kBoundMs));

    instance->signal(SIGTERM);
    EXPECT_EQ(exitCodeOf(*instance), 0);
}

}  // namespace
}  // namespace brisk
