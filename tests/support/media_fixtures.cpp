#include "tests/support/media_fixtures.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brisk::test {

namespace {

void ffmpeg(const std::string& args, const std::string& out) {
    std::string cmd = "ffmpeg -nostdin -v error -y " + args + " '" + out + "'";
    if (std::system(cmd.c_str()) != 0 || !std::filesystem::exists(out)) {
        throw std::runtime_error("ffmpeg failed: " + cmd);
    }
}

const std::string video = "-f lavfi -i testsrc=size=320x240:rate=25:duration=";
const std::string sound = " -f lavfi -i sine=frequency=440:duration=";

MediaFixtures generate() {
    MediaFixtures m;
    m.folder =
        (std::filesystem::temp_directory_path() / ("brisk media " + std::to_string(::getpid())))
            .string() +
        "/";
    std::filesystem::create_directories(m.folder);
    m.video = m.folder + "video clip.avi";
    m.audio = m.folder + "audio.mp3";
    m.short1 = m.folder + "short1.avi";
    m.short2 = m.folder + "short2.avi";
    ffmpeg(video + "10" + sound + "10 -c:v mpeg4 -q:v 6 -c:a libmp3lame -shortest", m.video);
    ffmpeg(sound.substr(1) + "10 -c:a libmp3lame -metadata title=Tone -metadata artist=Maker",
           m.audio);
    ffmpeg(video + "1" + sound + "1 -c:v mpeg4 -q:v 6 -c:a libmp3lame -shortest", m.short1);
    ffmpeg(video + "1" + sound + "1 -c:v mpeg4 -q:v 6 -c:a libmp3lame -shortest", m.short2);
    return m;
}

struct Cleanup {
    std::string folder;
    ~Cleanup() {
        std::error_code ec;
        if (!folder.empty()) {
            std::filesystem::remove_all(folder, ec);
        }
    }
};

}  // namespace

const MediaFixtures& mediaFixtures() {
    static const MediaFixtures fixtures = generate();
    static Cleanup cleanup{fixtures.folder};
    return fixtures;
}

const std::string& longVideo() {
    static const std::string path = [] {
        std::string p = mediaFixtures().folder + "long clip.avi";
        ffmpeg(video + "60" + sound + "60 -c:v mpeg4 -q:v 6 -c:a libmp3lame -shortest", p);
        return p;
    }();
    return path;
}

}  // namespace brisk::test
