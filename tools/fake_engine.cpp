// A scripted stand-in for the engine, for faults the real one rarely shows on demand. It is
// installed in place of the engine in a test's program folder; the word in the file
// "fake-script" of its configuration folder ($MPLAYER_HOME) chooses the behaviour:
//   normal    identify lines, the video line twice, status lines, answers, ends on "quit"
//   silent    prints nothing and ignores its input until killed
//   crash     starts like normal, then dies on a signal
//   crashearly  prints its identify lines and dies before any status line
//   flood     status lines as fast as the pipe takes them
//   noeol     bytes without any line end
//   slowquit  like normal, but takes 3 s to end after "quit"
//   answerquit  like normal, but answers a position query that was on its way just before it
//             ends on "quit"
//   deaf      reads nothing, so its input fills up, until the file fake-listen appears in its
//             folder; then like normal
//   ungrouped  moves into its parent's process group, so ending the engine's group misses it,
//             writes fake-ungrouped, then waits like silent
// It writes its arguments (NUL-separated) to fake-args and every command it reads to
// fake-commands in the same folder.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string home;

void say(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(1, text.data() + done, text.size() - done);
        if (n <= 0) {
            std::exit(0);  // the player went away
        }
        done += static_cast<std::size_t>(n);
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void record(const std::string& command) {
    std::ofstream out(home + "fake-commands", std::ios::app);
    out << command << "\n";
}

// Reads commands that are waiting; returns false after "quit".
bool handleInput(std::string& pending, int& position, bool& paused) {
    pollfd p{0, POLLIN, 0};
    while (::poll(&p, 1, 0) > 0) {
        char buf[512];
        ssize_t n = ::read(0, buf, sizeof buf);
        if (n <= 0) {
            return false;
        }
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t eol;
        while ((eol = pending.find('\n')) != std::string::npos) {
            std::string cmd = pending.substr(0, eol);
            pending.erase(0, eol + 1);
            record(cmd);
            if (cmd == "quit") {
                return false;
            }
            if (cmd == "pause") {
                paused = !paused;
            } else if (cmd == "get_percent_pos") {
                say("\nANS_PERCENT_POSITION=" + std::to_string(position) + "\n");
            } else if (cmd.rfind("seek ", 0) == 0) {
                position = std::atoi(cmd.c_str() + 5);
            }
        }
    }
    return true;
}

void header() {
    say("MPlayer fake\n\nPlaying clip.\nID_VIDEO_ID=0\nID_DEMUXER=avi\nID_VIDEO_FORMAT=FMP4\n"
        "ID_VIDEO_WIDTH=320\nID_VIDEO_HEIGHT=240\nID_LENGTH=100.00\n");
    say("VO: [x11] 320x240 => 320x240 Planar YV12 \n");
    say("VO: [x11] 320x240 => 320x240 Planar YV12 \n");
}

void play(bool crash, bool slowQuit, bool answerQuit) {
    header();
    std::string pending;
    int position = 0;
    bool paused = false;
    for (int tick = 0;; ++tick) {
        if (!handleInput(pending, position, paused)) {
            if (slowQuit) {
                std::this_thread::sleep_for(std::chrono::seconds(3));
            }
            if (answerQuit) {
                say("\nANS_PERCENT_POSITION=" + std::to_string(position) + "\n");
            }
            say("\nExiting... (Quit)\n");
            return;
        }
        if (!paused) {
            char line[128];
            std::snprintf(line, sizeof line,
                          "A:%6.1f V:%6.1f A-V:  0.000 ct:  0.000   1/  1  0%%  0%%  0.0%% 0 0 "
                          "\x1b[J\r",
                          tick / 10.0, tick / 10.0);
            say(line);
        }
        if (crash && tick == 5) {
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* h = std::getenv("MPLAYER_HOME");
    home = h ? h : "./";
    if (!home.empty() && home.back() != '/') {
        home += '/';
    }
    {
        std::ofstream args(home + "fake-args", std::ios::binary | std::ios::trunc);
        for (int i = 0; i < argc; ++i) {
            args << argv[i] << '\0';
        }
    }
    std::string script = readFile(home + "fake-script");
    while (!script.empty() && std::isspace(static_cast<unsigned char>(script.back()))) {
        script.pop_back();
    }
    if (script == "ungrouped") {
        if (::setpgid(0, ::getpgid(::getppid())) == 0) {
            std::ofstream(home + "fake-ungrouped") << ::getpid() << "\n";
        }
        script = "silent";
    }
    if (script == "silent") {
        for (;;) {
            ::pause();
        }
    }
    if (script == "flood") {
        header();
        std::string line =
            "A:   1.0 V:   1.0 A-V:  0.000 ct:  0.000   1/  1  0% 0% 0.0% 0 0 \x1b[J\r";
        std::string block;
        for (int i = 0; i < 100; ++i) {
            block += line;
        }
        std::string pending;
        int position = 0;
        bool paused = false;
        while (handleInput(pending, position, paused)) {
            say(block);
        }
        return 0;
    }
    if (script == "deaf") {
        while (::access((home + "fake-listen").c_str(), F_OK) != 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        play(false, false, false);
        return 0;
    }
    if (script == "crashearly") {
        header();
        std::abort();
    }
    if (script == "noeol") {
        std::string block(4096, 'x');
        for (;;) {
            say(block);
        }
    }
    play(script == "crash", script == "slowquit", script == "answerquit");
    return 0;
}
