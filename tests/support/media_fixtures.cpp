#include "tests/support/media_fixtures.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>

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

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

// The ID3v2 tag at the start of a file: a 10-byte header whose last four bytes hold the size
// of the rest, seven bits each.
std::string id3v2Tag(const std::string& bytes) {
    if (bytes.size() < 10 || bytes.compare(0, 3, "ID3") != 0) {
        throw std::runtime_error("no ID3v2 tag");
    }
    std::size_t size = 0;
    for (std::size_t i = 6; i < 10; ++i) {
        size = (size << 7) | (static_cast<unsigned char>(bytes[i]) & 0x7Fu);
    }
    return bytes.substr(0, 10 + size);
}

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

void writeTaggedClip(const std::string& path, const ClipTags& tags) {
    static const std::map<std::string, std::string> kCodecs{
        {".mp3", "-c:a libmp3lame"}, {".mp2", "-c:a mp2 -f mp2"}, {".ogg", "-c:a libvorbis"},
        {".m4a", "-c:a aac"},        {".wma", "-c:a wmav2"},      {".wav", "-c:a pcm_s16le"},
        {".flac", "-c:a flac"},      {".ac3", "-c:a ac3 -f ac3"}, {".wmv", "-c:v wmv2 -c:a wmav2"},
    };
    const std::string ext = std::filesystem::path(path).extension().string();
    const auto codec = kCodecs.find(ext);
    if (codec == kCodecs.end()) {
        throw std::runtime_error("no tagged clip for " + path);
    }
    const std::string input =
        ext == ".wmv" ? video + "2" + sound + "2 -shortest " : sound.substr(1) + "2 ";
    std::string metadata;
    for (const auto& [key, value] : {std::pair{"title", tags.title},
                                     {"artist", tags.artist},
                                     {"album", tags.album},
                                     {"genre", tags.genre},
                                     {"date", tags.year}}) {
        metadata += "-metadata '" + std::string(key) + "=" + value + "' ";
    }
    if (ext != ".mp2" && ext != ".ac3") {
        ffmpeg(input + codec->second + " " + metadata, path);
        return;
    }
    const std::string tagged = path + ".tag.mp3";
    ffmpeg(input + "-t 0.1 -c:a libmp3lame " + metadata, tagged);
    ffmpeg(input + codec->second, path);
    writeBytes(path, id3v2Tag(readBytes(tagged)) + readBytes(path));
    std::filesystem::remove(tagged);
}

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
