/*
 * Parses text into Line records: section headers, entries, and other lines kept raw. serialize
 * rebuilds the text from those records. findSection bounds a section from its first matching
 * header to the next header, and value, read and write all work inside that range, so later
 * sections with the same name are never read or changed. Headers and entries are written back from
 * their trimmed names and values.
 */
#include "platform/ini.h"

#include <cctype>

namespace brisk {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string unquote(std::string_view v) {
    // Only a pair of the same quote at both ends is removed. "'a'" gives a, while a value opened
    // with one kind of quote and closed with the other stays as it is, and so does a lone quote.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    return std::string(v);
}

}  // namespace

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower gets the byte as unsigned char because a negative value other than EOF is
        // undefined for it.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument doc;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t eol = text.find_first_of("\r\n", pos);
        std::string_view raw =
            text.substr(pos, eol == std::string_view::npos ? std::string_view::npos : eol - pos);
        if (eol == std::string_view::npos) {
            pos = text.size();
        } else {
            pos = eol + 1;
            if (text[eol] == '\r' && pos < text.size() && text[pos] == '\n') {
                ++pos;
            }
        }
        // Binary junk is neither read nor kept: the file is text.
        bool printable = true;
        // A control byte other than tab, or DEL, drops the whole line from the document. Bytes
        // from 0x80 up pass, so UTF-8 text stays.
        for (unsigned char c : raw) {
            printable = printable && (c >= 0x20 || c == '\t') && c != 0x7f;
        }
        if (!printable) {
            continue;
        }
        Line line;
        std::string_view t = trimBlanks(raw);
        std::size_t eq = t.find('=');
        // "[ Main ] x" gives the name "Main", and the " x" is lost on save. Without a ']', the
        // rest of the line becomes the name.
        if (!t.empty() && t.front() == '[') {
            std::size_t close = t.find(']');
            line.kind = Line::Section;
            line.name = std::string(trimBlanks(
                t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
        } else if (!t.empty() && t.front() != ';' && eq != std::string_view::npos) {
            line.kind = Line::Entry;
            line.name = std::string(trimBlanks(t.substr(0, eq)));
            line.value = std::string(trimBlanks(t.substr(eq + 1)));
        } else {
            line.raw = std::string(raw);
        }
        doc.lines_.push_back(std::move(line));
    }
    return doc;
}

std::optional<IniDocument::Located> IniDocument::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Line::Section && equalsIgnoreCase(lines_[i].name, section)) {
            std::size_t end = i + 1;
            while (end < lines_.size() && lines_[end].kind != Line::Section) {
                ++end;
            }
            return Located{i, end};
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    auto sec = findSection(section);
    if (!sec) {
        return std::nullopt;
    }
    for (std::size_t i = sec->sectionLine + 1; i < sec->end; ++i) {
        if (lines_[i].kind == Line::Entry && equalsIgnoreCase(lines_[i].name, key)) {
            // Quotes are removed only when reading, so the stored value keeps them for serialize.
            return unquote(lines_[i].value);
        }
    }
    return std::nullopt;
}

std::string IniDocument::read(std::string_view section, std::string_view key,
                              std::string_view fallback) const {
    auto v = value(section, key);
    return v ? *v : std::string(fallback);
}

void IniDocument::write(std::string_view section, std::string_view key, std::string_view value) {
    // A line break inside a value would split the entry; the file stays line-based.
    std::string clean(value);
    for (char& c : clean) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    Line entry{Line::Entry, {}, std::string(key), clean};
    auto sec = findSection(section);
    if (!sec) {
        lines_.push_back(Line{Line::Section, {}, std::string(section), {}});
        lines_.push_back(std::move(entry));
        return;
    }
    std::size_t insertAt = sec->end;
    for (std::size_t i = sec->sectionLine + 1; i < sec->end; ++i) {
        if (lines_[i].kind == Line::Entry && equalsIgnoreCase(lines_[i].name, key)) {
            // An existing key keeps its first spelling; only its value changes.
            lines_[i].value = std::move(entry.value);
            return;
        }
    }
    // Append after the last entry of the section, before any trailing blank lines.
    while (insertAt > sec->sectionLine + 1 && lines_[insertAt - 1].kind == Line::Other &&
           trimBlanks(lines_[insertAt - 1].raw).empty()) {
        --insertAt;
    }
    // Example: [S], a=1, a blank line, [T] gives end 3. insertAt backs up to 2, so the new entry
    // lands before the blank line that separates [T].
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
}

std::string IniDocument::serialize() const {
    std::string out;
    for (const Line& l : lines_) {
        switch (l.kind) {
            case Line::Section:
                out += '[' + l.name + ']';
                break;
            case Line::Entry:
                out += l.name + '=' + l.value;
                break;
            case Line::Other:
                out += l.raw;
                break;
        }
        // Every line ends with CR LF, the last included, and blanks around '=' from the input are
        // not kept.
        out += "\r\n";
    }
    return out;
}

}  // namespace brisk
