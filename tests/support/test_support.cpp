/*
 * Implements the shared test helpers: temporary folders, text file reading and writing, a program
 * folder laid out from the source and build trees, snapshots of a folder, write removal,
 * one-colour pictures in memory and as PNG files, waiting with the Qt event loop running, and
 * environment variables set for a scope. A FolderPicture taken before a step and one taken after
 * feed changedEntries, which lists what differs between them. UserFoldersAway sets the XDG and bus
 * variables for the whole process and removes its folder when it ends.
 */
#include "tests/support/test_support.h"

#include <png.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "platform/ini.h"

namespace brisk::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device rd;
    // Two random numbers make a clash with a folder left by an earlier or parallel run unlikely.
    fs::path base = fs::temp_directory_path() / ("brisk test \xc3\xa9\xe6\x97\xa5 " +
                                                 std::to_string(rd()) + "-" + std::to_string(rd()));
    fs::create_directories(base);
    path_ = base.string() + "/";
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Restore permissions a test may have taken away before removing.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
}

void writeText(const std::string& path, const std::string& text) {
    // Missing parent folders are created first. A file that cannot be opened is skipped without a
    // report.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string readText(const std::string& path) {
    // A missing or unreadable file reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool exists(const std::string& path) {
    return fs::exists(path);
}

void makeProgramFolder(const std::string& folder) {
    fs::create_directories(folder + "bin/save");
    fs::create_directories(folder + "bin/lang");
    fs::create_directories(folder + "bin/library");
    // The shipped settings open the start-up wizard; the tests that want it turn it on.
    IniDocument pref = IniDocument::parse(readText(BRISK_SOURCE_DIR "/data/save/pref.INI"));
    // Only the wizard key changes; every other shipped setting is kept as parsed.
    pref.write("general", "wiz", "FALSE");
    writeText(folder + "bin/save/pref.INI", pref.serialize());
    for (const char* name : {"sk.txt", "pl.txt"}) {
        fs::copy_file(std::string(BRISK_SOURCE_DIR "/data/save/") + name,
                      folder + "bin/save/" + name, fs::copy_options::overwrite_existing);
    }
    fs::copy_file(BRISK_SOURCE_DIR "/data/lang/english.txt", folder + "bin/lang/english.txt",
                  fs::copy_options::overwrite_existing);
    // The skin is copied from the build tree, so the tests need a build that has produced it.
    installSkin(folder, "default");
}

FolderPicture folderPicture(const std::string& folder) {
    FolderPicture picture;
    // This walk throws on an unreadable entry, unlike the one in TempFolder's destructor. lstat
    // describes a link itself rather than its target.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        struct stat st {};
        ::lstat(path.c_str(), &st);
        // Nanosecond modification time is included, so a file rewritten with the same bytes still
        // shows as changed.
        std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                           std::to_string(st.st_mtim.tv_sec) + "." +
                           std::to_string(st.st_mtim.tv_nsec);
        if (S_ISLNK(st.st_mode)) {
            what += " -> " + fs::read_symlink(entry.path()).string();
        } else if (S_ISREG(st.st_mode)) {
            // The content hash catches a changed file whose size and time happen to match.
            what += " " + std::to_string(std::hash<std::string>{}(readText(path)));
        }
        // Keys are relative to folder. With folder ending in '/', as TempFolder paths do, a key
        // reads like bin/save/pref.INI, so pictures of two folders can be compared.
        picture[path.substr(folder.size())] = what;
    }
    return picture;
}

std::vector<std::string> changedEntries(const FolderPicture& before, const FolderPicture& after) {
    std::vector<std::string> changed;
    // Added and changed entries come first, in path order, followed by the gone ones. For example,
    // before {a:1, b:2} and after {a:1, b:3, c:4} give b and c.
    for (const auto& [path, what] : after) {
        auto it = before.find(path);
        if (it == before.end() || it->second != what) {
            changed.push_back(path);
        }
    }
    for (const auto& [path, what] : before) {
        if (!after.contains(path)) {
            changed.push_back(path + " (gone)");
        }
    }
    return changed;
}

void takeWriteAway(const std::string& folder) {
    const fs::perms write =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Links are skipped because permissions would act on their targets; every other entry
        // loses write for owner, group and others.
        if (!entry.is_symlink()) {
            fs::permissions(entry.path(), write, fs::perm_options::remove);
        }
    }
    fs::permissions(folder, write, fs::perm_options::remove);
}

void installSkin(const std::string& folder, const std::string& name) {
    fs::create_directories(folder + "bin/skin/" + name);
    // overwrite_existing lets a test install the skin again over an earlier copy.
    fs::copy(BRISK_BUILD_DIR "/bin/skin/default", folder + "bin/skin/" + name,
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

namespace {

// One palette entry and one bit a pixel. Plain C data only: libpng's errors jump back here.
bool writeOneColourRows(FILE* file, png_uint_32 width, png_uint_32 height, png_color colour,
                        png_bytep zeroRow) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        // Both libpng structs are freed on the error path too; the caller still owns file and
        // closes it.
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // Bit depth 1 with a one-entry palette means every pixel is index 0, so each row is all zero
    // bits.
    png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, &colour, 1);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < height; ++y) {
        // The same zero row serves every line, so memory stays at one row whatever the height.
        png_write_row(png, zeroRow);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writeSolidPng(const std::string& path, int width, int height, Rgb colour) {
    // (width + 7) / 8 rounds up to whole bytes, so a width of 10 gives 2 bytes and 65 gives 9.
    std::vector<png_byte> row(static_cast<std::size_t>(width + 7) / 8, 0);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written =
        writeOneColourRows(file, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                           png_color{colour.r, colour.g, colour.b}, row.data());
    // fclose runs even after a failed write, and a failed close also counts as failure.
    return std::fclose(file) == 0 && written;
}

Bitmap solidBitmap(int width, int height, Rgb colour) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each row is reached through row(y), at three bytes a pixel in red, green, blue
            // order.
            uint8_t* p = b.row(y) + 3 * x;
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
        }
    }
    return b;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is checked before the deadline, so one that already holds returns true at
    // once, even with a timeout of 0.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // Without a QCoreApplication the loop only sleeps. Otherwise each round handles events for
        // up to 20 ms and then sleeps 5 ms.
        if (QCoreApplication::instance()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* earlier = std::getenv(name)) {
        // getenv's text is copied at once, because the setenv below may invalidate the pointer.
        had_ = true;
        earlier_ = earlier;
    }
    // A null value unsets the variable for the scope.
    if (value) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
}

ScopedVariable::~ScopedVariable() {
    // A variable that was unset before is unset again, not set to an empty string.
    if (had_) {
        ::setenv(name_.c_str(), earlier_.c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

UserFoldersAway::UserFoldersAway() {
    char name[] = "/tmp/brisk-user-XXXXXX";
    // mkdtemp fills in the XXXXXX and creates the folder. If it fails, no variable is set and the
    // destructor removes nothing.
    if (::mkdtemp(name)) {
        folder_ = name;
        ::setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder_ + "/data").c_str(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder_ + "/no-bus").c_str(), 1);
    }
}

UserFoldersAway::~UserFoldersAway() {
    // Errors are ignored, since a destructor must not throw.
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

}  // namespace brisk::test
