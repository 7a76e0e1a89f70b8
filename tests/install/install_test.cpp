// The installed copy and the Debian package, as the install_fixture test made them from this
// build tree: `cmake --install` into a prefix and `cpack -G DEB` into a folder beside it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QImage>
#include <QImageReader>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/desktop_rules.h"
#include "tests/support/media_fixtures.h"
#include "tests/support/private_bus.h"
#include "tests/support/process.h"
#include "tests/support/test_support.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;

// Every path below is built by plain concatenation, so each folder constant ends in a slash and a
// name can be appended directly.
const std::string kPrefix = BRISK_INSTALL_PREFIX "/";
const std::string kProgramFolder = kPrefix + "lib/brisk-player/";
const std::string kPackageFolder = BRISK_PACKAGE_FOLDER "/";
// The hicolor sizes checked both in the installed tree and in the package listing; iconPath turns
// each one into its file path.
const std::vector<int> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// One argument of a shell command.
std::string shellArg(const std::string& arg) {
    // Single quotes keep spaces and shell characters in a path from being split or expanded by the
    // shell that test::commandOutput runs.
    return '\'' + arg + '\'';
}

// Only the names of the folder's direct entries, so two folders compare equal when they hold the
// same names, whatever those files contain; the iterator throws when the folder is missing.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        names.insert(e.path().filename().string());
    }
    return names;
}

// The root must end in a slash: iconPath("/usr/", 48) gives
// "/usr/share/icons/hicolor/48x48/apps/brisk-player.png".
std::string iconPath(const std::string& root, int size) {
    const std::string n = std::to_string(size);
    return root + "share/icons/hicolor/" + n + "x" + n + "/apps/brisk-player.png";
}

// "Key=Value" lines of a desktop entry's main group.
std::map<std::string, std::string> entryValues(const std::string& text) {
    // Every line of the text is read: lines without '=', such as a group header, are skipped, and
    // a key that appears again later overwrites the earlier value.
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Split at the first '=' only, so a value may itself contain '='.
        if (const std::size_t eq = line.find('='); eq != std::string::npos) {
            values[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return values;
}

// Each listed file must exist as a regular file with at least one byte; the program files sit
// directly in the program folder, the run-time data under its bin folder.
TEST(InstalledTree, HoldsTheProgramsAndTheShippedRunTimeFolder) {
    for (const char* name :
         {"brisk-player", "brisk-player-window", "brisk-guide-browser.so", "bin/res/icon_48x48.png",
          "bin/res/mpl/config", "bin/lang/english.txt", "bin/skin/default/data.INI"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_regular_file(kProgramFolder + name));
        EXPECT_GT(fs::file_size(kProgramFolder + name), 0u);
    }
    // The two executables must be runnable by users other than the owner, as an installed copy is
    // used by every account.
    for (const char* name : {"brisk-player", "brisk-player-window"}) {
        EXPECT_NE(fs::status(kProgramFolder + name).permissions() & fs::perms::others_exec,
                  fs::perms::none)
            << name;
    }
    EXPECT_EQ(namesIn(kProgramFolder + "bin/guide"), namesIn(BRISK_SOURCE_DIR "/data/guide"));
    // The installed skin must hold the build tree's skin files, without the ".drawn" entry that
    // the build tree's folder also holds.
    std::set<std::string> skin = namesIn(BRISK_BUILD_DIR "/bin/skin/default");
    skin.erase(".drawn");
    EXPECT_EQ(namesIn(kProgramFolder + "bin/skin/default"), skin);
    // The library folder ships as an empty directory, and system-wide as an empty marker file.
    EXPECT_TRUE(fs::is_directory(kProgramFolder + "bin/library"));
    EXPECT_TRUE(fs::is_empty(kProgramFolder + "bin/library"));
    EXPECT_TRUE(fs::is_regular_file(kProgramFolder + "bin/res/system-wide"));
    EXPECT_EQ(fs::file_size(kProgramFolder + "bin/res/system-wide"), 0u);

    // The shipped settings, whatever the build tree's runs saved.
    EXPECT_EQ(namesIn(kProgramFolder + "bin/save"),
              (std::set<std::string>{"pl.txt", "pref.INI", "sk.txt"}));
    // Byte-for-byte the files of the source tree, so settings saved by runs in the build tree must
    // not have been installed.
    for (const char* name : {"pl.txt", "pref.INI", "sk.txt"}) {
        EXPECT_EQ(test::readText(kProgramFolder + "bin/save/" + name),
                  test::readText(std::string(BRISK_SOURCE_DIR "/data/save/") + name))
            << name;
    }

    // The engine is a link to the system's player, not a copy; fs::exists follows the link, so it
    // also checks that the target is present.
    const std::string engine = kProgramFolder + "bin/res/mpl/zozedezuzev";
    ASSERT_TRUE(fs::is_symlink(engine));
    EXPECT_EQ(fs::read_symlink(engine), fs::path(BRISK_MPLAYER));
    EXPECT_TRUE(fs::exists(engine));
}

// The link is stored relative, so the tree still works when the whole prefix is moved, as in the
// package; canonical resolves it to the same file as the program itself.
TEST(InstalledTree, PutsTheLauncherOnThePathAsARelativeLink) {
    const std::string launcher = kPrefix + "bin/brisk-player";
    ASSERT_TRUE(fs::is_symlink(launcher));
    EXPECT_EQ(fs::read_symlink(launcher), fs::path("../lib/brisk-player/brisk-player"));
    EXPECT_EQ(fs::canonical(launcher), fs::canonical(kProgramFolder + "brisk-player"));
}

TEST(InstalledTree, DesktopEntryIsValidAndListsThePlayersMediaTypes) {
    const std::string entry = kPrefix + "share/applications/brisk-player.desktop";
    ASSERT_TRUE(fs::is_regular_file(entry));
    // Stderr is merged and the exit status echoed last, so the validator's verdict and its
    // messages come back in one string.
    const std::string check =
        test::commandOutput("desktop-file-validate " + shellArg(entry) + " 2>&1; echo status=$?");
    EXPECT_TRUE(check.ends_with("status=0\n")) << check;

    std::map<std::string, std::string> values = entryValues(test::readText(entry));
    // Each type is followed by a semicolon, the trailing one included, the form the desktop entry
    // is expected to use.
    std::string mimeTypes;
    for (const std::string& mime : desktopMimeTypes()) {
        mimeTypes += mime + ';';
    }
    const std::map<std::string, std::string> expected{
        {"Type", "Application"},         {"Name", "Brisk Player"},
        {"GenericName", "Media Player"}, {"Comment", "Play music and videos"},
        {"Exec", "brisk-player %F"},     {"Icon", "brisk-player"},
        {"Terminal", "false"},           {"Categories", "AudioVideo;Player;"},
        {"MimeType", mimeTypes},
    };
    // values[key] inserts an empty string for a missing key, so a missing key fails the comparison
    // instead of throwing; keys not listed here are not checked.
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(values[key], value) << key;
    }
}

TEST(InstalledTree, IconsArePicturesOfTheirSize) {
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QString path = QString::fromStdString(iconPath(kPrefix, size));
        QImageReader reader(path);
        // QImageReader guesses the format from the file's contents, so a JPEG or other file named
        // .png fails here.
        EXPECT_EQ(reader.format(), "png");
        const QImage icon = reader.read();
        ASSERT_FALSE(icon.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size));
        // Drawn, not left empty: the middle is the opaque face.
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

// Finds the one .deb in the package folder; no package, or more than one, fails in SetUp and the
// test body does not run.
class DebianPackage : public testing::Test {
protected:
    void SetUp() override {
        for (const fs::directory_entry& e : fs::directory_iterator(kPackageFolder)) {
            if (e.path().extension() == ".deb") {
                packages.push_back(e.path().string());
            }
        }
        ASSERT_EQ(packages.size(), 1u);
        deb = packages.front();
    }
    // dpkg-deb -f prints the field's value followed by a newline; all trailing newlines are
    // stripped so the value compares as plain text.
    std::string field(const std::string& name) const {
        std::string value = test::commandOutput("dpkg-deb -f " + shellArg(deb) + " " + name);
        while (!value.empty() && value.back() == '\n') {
            value.pop_back();
        }
        return value;
    }

    std::vector<std::string> packages;
    std::string deb;
};

TEST_F(DebianPackage, NamesItselfAndWhatItNeedsAtRunTime) {
    EXPECT_EQ(field("Package"), "brisk-player");
    EXPECT_EQ(field("Version"), BRISK_VERSION);
    EXPECT_EQ(field("Section"), "video");
    // The command's output keeps its newline, so one is added to the stripped field before
    // comparing.
    EXPECT_EQ(field("Architecture") + "\n", test::commandOutput("dpkg --print-architecture"));

    // The package names of "a (>= 1), b | c, d".
    std::set<std::string> depends;
    // For "a (>= 1), b | c, d" the loop inserts "a", "b", "c" and "d": each name ends at a space,
    // separator or '(', and pos then jumps to the next ',' or '|', passing over any version
    // constraint; both sides of an alternative are kept.
    std::string text = field("Depends");
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = text.find_first_not_of(" ,|", pos);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = text.find_first_of(" ,|(", start);
        depends.insert(text.substr(start, end - start));
        // With no separator left, find_first_of returns npos, which is past the end and ends the
        // loop.
        pos = end == std::string::npos ? text.size() : text.find_first_of(",|", end);
    }
    // The engine and the X platform plugin are named by hand; the libraries by their scan.
    for (const char* name : {"mplayer", "qt6-qpa-plugins", "libc6", "libqt6widgets6", "libqt6dbus6",
                             "libpng16-16", "libgif7"}) {
        EXPECT_TRUE(depends.contains(name)) << name << " not in " << text;
    }
}

TEST_F(DebianPackage, HoldsTheLauncherTheDesktopEntryAndTheIcons) {
    // dpkg-deb -c prints one tar line per entry, ending in " ./path" or " ./link -> target"; each
    // wanted string starts with a space and ends with a newline, so it matches only a whole path
    // and not the start of a longer one.
    const std::string listing = test::commandOutput("dpkg-deb -c " + shellArg(deb));
    std::vector<std::string> wanted{
        " ./usr/bin/brisk-player -> ../lib/brisk-player/brisk-player\n",
        " ./usr/lib/brisk-player/brisk-player-window\n",
        " ./usr/lib/brisk-player/bin/res/mpl/zozedezuzev -> " BRISK_MPLAYER "\n",
        " ./usr/lib/brisk-player/bin/res/system-wide\n",
        " ./usr/lib/brisk-player/bin/save/pref.INI\n",
        " ./usr/lib/brisk-player/bin/library/\n",
        " ./usr/share/applications/brisk-player.desktop\n",
    };
    for (int size : kIconSizes) {
        // " ." + "/usr/share/..." gives the listing's " ./usr/share/..." form.
        wanted.push_back(" ." + iconPath("/usr/", size) + "\n");
    }
    for (const std::string& line : wanted) {
        EXPECT_NE(listing.find(line), std::string::npos) << line << "not in\n" << listing;
    }
}

// Type, size, permissions and link target of everything below a folder.
std::map<std::string, std::string> treeState(const std::string& root) {
    std::map<std::string, std::string> state;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        std::ostringstream s;
        const fs::file_status st = e.symlink_status();
        s << static_cast<int>(st.type()) << ' ' << static_cast<int>(st.permissions());
        if (e.is_symlink()) {
            s << " -> " << fs::read_symlink(e.path()).string();
        } else if (e.is_regular_file()) {
            s << ' ' << e.file_size() << ' ' << e.last_write_time().time_since_epoch().count();
        }
        state[e.path().string()] = s.str();
    }
    return state;
}

// The paths added, removed or changed between two states of a tree.
std::vector<std::string> changedPaths(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    // Each map is checked against the other, so a path found in only one side counts as added or
    // removed, and a differing value as changed; the set sorts the paths and removes duplicates.
    std::set<std::string> paths;
    for (const auto* state : {&before, &after}) {
        for (const auto& [path, value] : *state) {
            const auto* other = state == &before ? &after : &before;
            if (auto it = other->find(path); it == other->end() || it->second != value) {
                paths.insert(path);
            }
        }
    }
    return {paths.begin(), paths.end()};
}

// chmod -R a-w over the tree, undone at the end of the scope; links are left alone, so what
// they point at never changes.
class ReadOnlyTree {
public:
    // Write bits of all three classes are removed from the root and every entry that is not a
    // link; the destructor adds back only the owner's write bit.
    explicit ReadOnlyTree(const std::string& root) : root_(root) {
        apply(fs::perm_options::remove);
    }
    ~ReadOnlyTree() { apply(fs::perm_options::add); }
    ReadOnlyTree(const ReadOnlyTree&) = delete;
    ReadOnlyTree& operator=(const ReadOnlyTree&) = delete;

private:
    void apply(fs::perm_options how) {
        constexpr fs::perms kWrite =
            fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        std::vector<fs::path> paths{root_};
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root_)) {
            if (!e.is_symlink()) {
                paths.push_back(e.path());
            }
        }
        for (const fs::path& p : paths) {
            fs::permissions(p, how == fs::perm_options::add ? fs::perms::owner_write : kWrite, how);
        }
    }
    std::string root_;
};

// Runs the installed launcher on a generated clip with every per-user folder pointed into a
// temporary folder and its own session bus, then checks that playing and quitting wrote nothing to
// the installed tree.
TEST(InstalledPlayer, PlaysAFileFromAReadOnlyTreeAndQuitsThroughTheMediaControls) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "needs an X display";
    }
    test::TempFolder dir;
    const std::string clip = dir.path() + "clip.avi";
    test::writePatternClip(clip);
    for (const char* name : {"data", "config", "runtime"}) {
        fs::create_directories(dir.path() + name);
    }
    // The runtime folder gets owner-only access, the mode the XDG base directory rules require of
    // XDG_RUNTIME_DIR.
    fs::permissions(dir.path() + "runtime", fs::perms::owner_all);
    test::PrivateBus bus(dir.path());
    ASSERT_TRUE(bus.ready());
    QDBusConnection client = bus.connection("install-test");
    ASSERT_TRUE(client.isConnected());

    // The tree is made read-only before its state is taken, so the permission change is not itself
    // seen as a change when the two states are compared.
    const ReadOnlyTree readOnly(kPrefix);
    const std::map<std::string, std::string> before = treeState(kPrefix);
    const test::ScopedVariable vars[] = {
        {"XDG_DATA_HOME", (dir.path() + "data").c_str()},
        {"XDG_CONFIG_HOME", (dir.path() + "config").c_str()},
        {"XDG_RUNTIME_DIR", (dir.path() + "runtime").c_str()},
        {"BRISK_CHANNEL_DIR", nullptr},
        {"DBUS_SESSION_BUS_ADDRESS", bus.address().c_str()},
        {"QT_QPA_PLATFORM", "xcb"},
    };
    test::ChildProcess player(kPrefix + "bin/brisk-player", {clip}, dir.path());
    ASSERT_TRUE(player.started());

    const QString service = "org.mpris.MediaPlayer2.brisk_player";
    const QString path = "/org/mpris/MediaPlayer2";
    QDBusInterface properties(service, path, "org.freedesktop.DBus.Properties", client);
    // Any failed call, such as the player's name not yet being on the bus, yields an empty string,
    // so the wait below just tries again.
    auto property = [&](const QString& interface, const QString& name) {
        const QDBusReply<QDBusVariant> reply = properties.call("Get", interface, name);
        return reply.isValid() ? reply.value().variant().toString() : QString();
    };
    // The wait also ends when the player exits, and the next check then tells a crash apart from a
    // player that never started playing within the 120000 limit.
    ASSERT_TRUE(test::waitFor(
        [&] {
            return !player.running() ||
                   property("org.mpris.MediaPlayer2.Player", "PlaybackStatus") == "Playing";
        },
        120000));
    ASSERT_TRUE(player.running());
    // The desktop finds the player's entry by this name.
    EXPECT_EQ(property("org.mpris.MediaPlayer2", "DesktopEntry"), "brisk-player");

    QDBusInterface root(service, path, "org.mpris.MediaPlayer2", client);
    // Quit goes through the MPRIS root interface, the way a desktop's media controls end a player;
    // the player must then exit normally with status 0.
    const QDBusMessage quit = root.call("Quit");
    EXPECT_NE(quit.type(), QDBusMessage::ErrorMessage) << quit.errorMessage().toStdString();
    ASSERT_TRUE(test::waitFor([&] { return !player.running(); }, 60000));
    EXPECT_TRUE(WIFEXITED(player.status()) && WEXITSTATUS(player.status()) == 0)
        << "status " << player.status();

    // The saved settings must land under XDG_DATA_HOME, while the read-only installed tree stays
    // exactly as it was.
    EXPECT_EQ(changedPaths(before, treeState(kPrefix)), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_regular_file(dir.path() + "data/brisk-player/bin/save/pref.INI"));
}

}  // namespace
}  // namespace brisk
