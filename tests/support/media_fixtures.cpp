/*
 * Makes the media the tests play by running ffmpeg on lavfi's generated picture and tone sources,
 * and throws std::runtime_error when a run fails. The shared fixtures live in one build-tree
 * folder: mediaFixtures makes it only when it is missing, remakeMediaFixtures always deletes and
 * remakes it, and both go through generate. The other writers make single files at a given path:
 * tagged clips whose codec follows the extension, a coloured pattern clip and a plain tone.
 */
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
    // -y overwrites an existing output, -nostdin keeps ffmpeg off the terminal, and the single
    // quotes keep names with spaces, such as "video clip.avi", whole; a zero status without an
    // output file is also a failure.
    std::string cmd = "ffmpeg -nostdin -v error -y " + args + " '" + out + "'";
    if (std::system(cmd.c_str()) != 0 || !std::filesystem::exists(out)) {
        throw std::runtime_error("ffmpeg failed: " + cmd);
    }
}

// Both end in "duration=" so a number of seconds can be appended; sound starts with a space so it
// can follow video, and substr(1) drops that space when it is used alone.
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
    // Bytes 6 to 9 hold seven bits each: 00 00 02 01 gives (2 << 7) | 1 = 257, so the tag is the
    // first 10 + 257 = 267 bytes.
    for (std::size_t i = 6; i < 10; ++i) {
        size = (size << 7) | (static_cast<unsigned char>(bytes[i]) & 0x7Fu);
    }
    return bytes.substr(0, 10 + size);
}

const std::string kFolder = BRISK_BUILD_DIR "/test-media/";

MediaFixtures paths() {
    MediaFixtures m;
    m.folder = kFolder;
    m.video = m.folder + "video clip.avi";
    m.audio = m.folder + "audio.mp3";
    m.short1 = m.folder + "short1.avi";
    m.short2 = m.folder + "short2.avi";
    m.middle = m.folder + "middle clip.avi";
    m.longVideo = m.folder + "long clip.avi";
    return m;
}

std::string clip(int seconds) {
    const std::string s = std::to_string(seconds);
    // clip(10) makes ten seconds of test picture with a 440 Hz tone, and -shortest ends the file
    // when the first stream does.
    return video + s + sound + s + " -c:v mpeg4 -q:v 6 -c:a libmp3lame -shortest";
}

// Writes every clip into a folder of its own and only then gives it the fixtures' name, so a
// reader finds all of them or none. Of two programs making them at once, the first to finish
// wins and the other's folder goes.
void generate() {
    namespace fs = std::filesystem;
    const MediaFixtures m = paths();
    // kFolder ends in a slash, so one parent_path gives the fixtures folder itself and a second
    // its parent, where the work folder is made beside it.
    const std::string parent = fs::path(kFolder).parent_path().parent_path().string();
    const std::string work = parent + "/test-media.part-" + std::to_string(::getpid()) + "/";
    fs::remove_all(work);
    fs::create_directories(work);
    auto in = [&](const std::string& path) { return work + fs::path(path).filename().string(); };
    ffmpeg(clip(10), in(m.video));
    ffmpeg(sound.substr(1) + "10 -c:a libmp3lame -metadata title=Tone -metadata artist=Maker",
           in(m.audio));
    ffmpeg(clip(1), in(m.short1));
    ffmpeg(clip(1), in(m.short2));
    ffmpeg(clip(20), in(m.middle));
    ffmpeg(clip(60), in(m.longVideo));
    std::error_code ec;
    // The rename fails when another program's folder already took the name, and the own work
    // folder is then deleted; either way the fixtures folder must exist afterwards.
    fs::rename(work, fs::path(kFolder).parent_path(), ec);
    if (ec) {
        fs::remove_all(work, ec);
    }
    if (!fs::is_directory(kFolder)) {
        throw std::runtime_error("cannot make " + kFolder);
    }
}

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
    // Only .wmv gets a picture, two seconds of it with the tone; every other extension gets two
    // seconds of tone alone.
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
    // For .mp2 and .ac3 the metadata goes into a tenth of a second of MP3, whose ID3v2 tag is then
    // put in front of the clip's bytes and the temporary file removed.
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
    // Built once per process; a folder left by an earlier run is used as it is, without checking
    // the files in it.
    static const MediaFixtures fixtures = [] {
        if (!std::filesystem::is_directory(kFolder)) {
            generate();
        }
        return paths();
    }();
    return fixtures;
}

void remakeMediaFixtures() {
    std::filesystem::remove_all(kFolder);
    generate();
}

void writePatternClip(const std::string& path) {
    // Sixty seconds of red at 320x240 with a blue top-right quarter and a lime bottom half, at
    // high quality.
    ffmpeg(
        "-f lavfi -i color=c=red:s=320x240:r=25:d=60 -vf "
        "'drawbox=x=160:y=0:w=160:h=120:color=blue:t=fill,"
        "drawbox=x=0:y=120:w=320:h=120:color=lime:t=fill' -c:v mpeg4 -q:v 2",
        path);
}

void writeTone(const std::string& path, int hertz) {
    // Three seconds of stereo 16-bit PCM at the given frequency.
    ffmpeg(
        "-f lavfi -i sine=frequency=" + std::to_string(hertz) + ":duration=3 -ac 2 -c:a pcm_s16le",
        path);
}

}  // namespace brisk::test
