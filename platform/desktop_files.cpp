/*
 * Handles the program's freedesktop files: XDG base folders from the environment, desktop entry
 * text with escaped values and a quoted Exec, and writing the entry and refreshing the desktop
 * database. It also reads and rewrites the default application for a MIME type in mimeapps.list
 * text. The mimeapps functions share linesOf, which keeps each line's own ending, so a rewrite
 * keeps CR LF endings and a missing final newline on the lines it does not touch.
 */
#include "platform/desktop_files.h"

#include <pwd.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>

#include "platform/ini.h"

namespace brisk {

namespace {

constexpr std::string_view kDefaultsGroup = "[Default Applications]";
constexpr int kToolBoundMs = 10000;

std::string homeFolder() {
    // Only an absolute HOME is taken; otherwise the password entry's home is used, then the root
    // folder.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return home;
    }
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        return pw->pw_dir;
    }
    return "/";
}

std::string baseFolder(const char* variable, const char* fallback) {
    std::string folder;
    // A relative or empty value is ignored. For example, with XDG_DATA_HOME unset and home
    // /home/u, the result is /home/u/.local/share/.
    if (const char* value = std::getenv(variable); value && value[0] == '/') {
        folder = value;
    } else {
        folder = homeFolder();
        if (folder.back() != '/') {
            folder += '/';
        }
        folder += fallback;
    }
    if (folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// A string value of a desktop entry: backslash and line breaks escaped.
std::string stringValue(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

struct Line {
    std::string_view text;  // without its end
    std::string_view end;   // "\n", "\r\n" or empty for a last line without one
};

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lf = text.find('\n', pos);
        if (lf == std::string_view::npos) {
            lines.push_back({text.substr(pos), {}});
            break;
        }
        // A CR just before the LF moves into the line's end, so "a\r\n" gives text "a" and end
        // "\r\n".
        std::size_t stop = lf > pos && text[lf - 1] == '\r' ? lf - 1 : lf;
        lines.push_back({text.substr(pos, stop - pos), text.substr(stop, lf + 1 - stop)});
        pos = lf + 1;
    }
    return lines;
}

bool isGroupHeader(std::string_view line) {
    line = trimBlanks(line);
    return !line.empty() && line.front() == '[' && line.back() == ']';
}

bool isDefaultsGroup(std::string_view line) {
    return trimBlanks(line) == kDefaultsGroup;
}

// The value of a "key = value" line when its key is the MIME type.
std::optional<std::string_view> entryValue(std::string_view line, std::string_view mime) {
    const std::size_t eq = line.find('=');
    // Comment lines never match even when they hold the key, and keys compare without case.
    if (eq == std::string_view::npos || trimBlanks(line).starts_with('#') ||
        !equalsIgnoreCase(trimBlanks(line.substr(0, eq)), mime)) {
        return std::nullopt;
    }
    return trimBlanks(line.substr(eq + 1));
}

}  // namespace

std::string xdgConfigHome() {
    return baseFolder("XDG_CONFIG_HOME", ".config");
}

std::string xdgDataHome() {
    return baseFolder("XDG_DATA_HOME", ".local/share");
}

std::string desktopExecArgument(const std::string& program) {
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string arg;
    const bool quote = program.find_first_of(kReserved) != std::string::npos;
    for (char c : program) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            arg += '\\';
        }
        arg += c;
        // % is doubled whether or not the argument is quoted, because Exec gives it meaning as a
        // field code.
        if (c == '%') {
            arg += '%';
        }
    }
    // stringValue then escapes again for the file itself, so each backslash added above is written
    // as two.
    return stringValue(quote ? '"' + arg + '"' : arg);
}

std::string desktopEntryText(const DesktopEntry& entry) {
    std::string mimeTypes;
    for (const std::string& mime : entry.mimeTypes) {
        mimeTypes += mime + ';';
    }
    const std::string genericName =
        entry.genericName.empty() ? "" : "\nGenericName=" + stringValue(entry.genericName);
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           stringValue(entry.name) + genericName + "\nComment=" + stringValue(entry.comment) +
           "\nExec=" + desktopExecArgument(entry.program) + " %F\nIcon=" + stringValue(entry.icon) +
           "\nTerminal=false\nCategories=" + entry.categories + "\nMimeType=" + mimeTypes + "\n";
}

FileError installDesktopEntry(const std::string& folder, const DesktopEntry& entry) {
    if (FileError err = makeDirectories(folder)) {
        return err;
    }
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + entry.id;
    const std::string text = desktopEntryText(entry);
    // An identical file is left alone, so the database tool runs only when the entry has changed.
    if (fileExists(path) && readWholeFile(path).data == text) {
        return std::nullopt;
    }
    if (FileError err = writeFileAtomically(path, text)) {
        return err;
    }
    const QString tool = QStandardPaths::findExecutable("update-desktop-database");
    if (!tool.isEmpty() && isDirectory(folder)) {
        QProcess update;
        update.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        update.setStandardOutputFile(QProcess::nullDevice());
        update.start(tool, {QString::fromStdString(folder)});
        // The tool gets up to 10 s; one that is still running then is killed and waited for.
        if (update.waitForStarted() && !update.waitForFinished(kToolBoundMs)) {
            update.kill();
            update.waitForFinished();
        }
    }
    return std::nullopt;
}

std::optional<std::string> defaultApplication(std::string_view mimeapps, std::string_view mime) {
    std::optional<std::string> found;
    bool inDefaults = false;
    for (const Line& line : linesOf(mimeapps)) {
        if (isGroupHeader(line.text)) {
            inDefaults = isDefaultsGroup(line.text);
        } else if (inDefaults) {
            if (auto value = entryValue(line.text, mime)) {
                // Each match overwrites the last, so the last matching line across all default
                // groups wins.
                found = std::string(*value);
            }
        }
    }
    return found;
}

std::string withDefaultApplication(std::string_view mimeapps, std::string_view mime,
                                   const std::optional<std::string>& desktopIds) {
    // The first line of the type takes the new value and the others go; without one, the new
    // line goes right under the first header of the group.
    const bool listed = defaultApplication(mimeapps, mime).has_value();
    // With no desktopIds nothing is written, so every line of the type is dropped and none is
    // added.
    bool written = !desktopIds;
    bool inDefaults = false;
    std::string out;
    auto writeEntry = [&](std::string_view end) {
        out += std::string(mime) + '=' + *desktopIds;
        out += end.empty() ? std::string_view("\n") : end;
        written = true;
    };
    for (const Line& line : linesOf(mimeapps)) {
        if (isGroupHeader(line.text)) {
            inDefaults = isDefaultsGroup(line.text);
        } else if (inDefaults && entryValue(line.text, mime)) {
            if (!written) {
                writeEntry(line.end);
            }
            // Every matching line is skipped; only the first is replaced by the new value, which
            // keeps that line's ending.
            continue;
        }
        out += line.text;
        out += line.end;
        // When the type is not listed, the entry goes right after the group header and takes the
        // header's line end. If the header was an unended last line, a LF is added first and the
        // entry also ends with a LF.
        if (!written && !listed && inDefaults && isGroupHeader(line.text)) {
            if (line.end.empty()) {
                out += '\n';
            }
            writeEntry(line.end);
        }
    }
    if (!written) {
        // Without any defaults group, one is appended at the end, after an unended last line is
        // completed.
        if (!out.empty() && out.back() != '\n') {
            out += '\n';
        }
        out += std::string(kDefaultsGroup) + '\n';
        writeEntry({});
    }
    return out;
}

}  // namespace brisk
