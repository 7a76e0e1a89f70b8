// Playlist operations on 100,000 entries against plain standard-library work on the same paths:
// adding, the seven sorts, removing from the middle, and writing and reading the remembered list.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "platform/files.h"
#include "playlist/playlist_model.h"

namespace {

using brisk::bench::Clock;
using brisk::bench::timeMs;

constexpr int kEntries = 100000;
// Each round makes kRemovals removals from a table reset to the tagged copy, so one round shrinks
// it from 100,000 entries to 99,000.
constexpr int kRemovals = 1000;
constexpr int kDefaultRounds = 5;

// The ratio is the timed work over its floor, e.g. 12.0 ms against 4.0 ms prints 3.00; a zero
// floor prints 0.00 rather than dividing by zero.
void report(const char* what, double ms, const char* floorWhat, double floorMs) {
    std::printf("%s: %.1f ms (floor %s %.1f ms, ratio %.2f)\n", what, ms, floorWhat, floorMs,
                floorMs > 0 ? ms / floorMs : 0.0);
}

// Every path ends in its own index i, so all kEntries paths differ even when the random words and
// folder number repeat; the words mix capitals, lower case and non-ASCII letters so the sorts meet
// each.
std::vector<std::string> makePaths(std::mt19937& rng) {
    const std::vector<std::string> words = {"Blue",  "night", "Río",    "Echo", "paper",
                                            "Stone", "river", "Ümlaut", "gold", "Zero"};
    std::vector<std::string> paths;
    paths.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        std::string p = "/home/user/Music/" + words[rng() % words.size()] + " " +
                        std::to_string(rng() % 500) + "/" + words[rng() % words.size()] + " " +
                        words[rng() % words.size()] + " " + std::to_string(i) + ".mp3";
        paths.push_back(std::move(p));
    }
    return paths;
}

// Each entry gets 0 to 5 tag writes into random slots 0 to 9; a slot can be hit twice, the later
// write winning, and some entries get no tags at all, so the sorts also meet missing fields.
void fillTags(brisk::PlaylistTable& table, std::mt19937& rng) {
    const std::vector<std::string> genres = {"Rock", "pop", "Jazz", "Classical", "", "Metal"};
    const std::vector<std::string> names = {"Genre", "Album",        "Artist",  "Year",
                                            "Title", "Album Artist", "Comment", "Author"};
    for (brisk::StreamInfob& e : table.entries) {
        int slots = static_cast<int>(rng() % 6);
        for (int s = 0; s < slots; ++s) {
            brisk::ClipInfo& c = e.clipInfo[rng() % 10];
            c.name = names[rng() % names.size()];
            // The value follows the chosen name: a genre from the list (which may be empty), a
            // year from 1950 to 2024, or otherwise "Value N" with N below 5000.
            c.value = c.name == "Genre"  ? genres[rng() % genres.size()]
                      : c.name == "Year" ? std::to_string(1950 + rng() % 75)
                                         : "Value " + std::to_string(rng() % 5000);
        }
        // Minutes run 0 to 11 without padding and seconds 10 to 59, so seconds always have two
        // digits, e.g. "3:45".
        e.lengthText = std::to_string(rng() % 12) + ":" + std::to_string(10 + rng() % 50);
        e.rating = static_cast<uint8_t>(rng() % 11);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
    // The fixed seed gives the same generated paths and tags on every run, so runs can be
    // compared.
    std::mt19937 rng(20240607);
    const std::vector<std::string> paths = makePaths(rng);

    // mkdtemp rewrites the XXXXXX in place, which is why the template is a writable char array.
    char folderTemplate[] = "/tmp/brisk-pl-bench-XXXXXX";
    if (::mkdtemp(folderTemplate) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = folderTemplate;
    const std::string plFile = folder + "/pl.txt";
    const std::string floorFile = folder + "/floor.txt";

    std::printf("%d entries, median of %d rounds\n", kEntries, rounds);

    // Add.
    brisk::PlaylistTable table;
    // The first lambda empties the table so rounds do not add onto the previous round's entries.
    double addMs = timeMs(
        rounds, [&] { table = brisk::PlaylistTable{}; },
        [&] {
            for (const std::string& p : paths) {
                brisk::addEntry(table, p);
            }
        });
    std::vector<std::string> plain;
    double pushMs = timeMs(
        rounds, [&] { plain = std::vector<std::string>{}; },
        [&] {
            for (const std::string& p : paths) {
                plain.push_back(p);
            }
        });
    report("add", addMs, "push_back of paths", pushMs);

    // Tags are filled once, after the add rounds; every later step starts from this tagged copy,
    // so each sort and removal round sees the same unsorted table.
    fillTags(table, rng);
    const brisk::PlaylistTable tagged = table;

    // Sorts.
    std::vector<std::string> toSort;
    double floorSortMs = timeMs(
        rounds, [&] { toSort = paths; }, [&] { std::stable_sort(toSort.begin(), toSort.end()); });
    // The labels are printed in this order for kind 0 upward.
    const char* kindNames[brisk::kSortKinds] = {"genre", "album",    "artist", "year",
                                                "title", "duration", "rating"};
    for (int kind = 0; kind < brisk::kSortKinds; ++kind) {
        double ms = timeMs(
            rounds, [&] { table = tagged; }, [&] { brisk::sortEntries(table, kind); });
        std::string what = std::string("sort ") + kindNames[kind];
        report(what.c_str(), ms, "stable_sort of paths", floorSortMs);
    }

    // Remove from the middle.
    double removeMs = timeMs(
        rounds, [&] { table = tagged; },
        [&] {
            for (int i = 0; i < kRemovals; ++i) {
                // The middle index is taken again after each removal: 100,000 entries remove index
                // 50,000, then 99,999 entries remove 49,999, and so on.
                brisk::removeEntry(table, static_cast<int>(table.entries.size() / 2));
            }
        });
    double eraseMs = timeMs(
        rounds, [&] { plain = paths; },
        [&] {
            for (int i = 0; i < kRemovals; ++i) {
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(plain.size() / 2));
            }
        });
    report("remove 1000 from the middle", removeMs, "vector<string> erase", eraseMs);

    // Write pl.txt.
    table = tagged;
    // A truthy return from writeFileAtomically counts as a failure and makes the run exit with 1.
    bool failed = false;
    double writeMs = timeMs(
        rounds, [] {},
        [&] {
            if (brisk::writeFileAtomically(plFile, brisk::rememberedPlaylistText(table))) {
                failed = true;
            }
        });
    double ofstreamMs = timeMs(
        rounds, [] {},
        [&] {
            // trunc makes each round rewrite the file rather than append, so the floor file holds
            // each path once for the read floor.
            std::ofstream out(floorFile, std::ios::binary | std::ios::trunc);
            for (const std::string& p : paths) {
                out << p << "\r\n";
            }
        });
    report("write pl.txt", writeMs, "ofstream", ofstreamMs);

    // Read pl.txt back into a fresh table.
    brisk::PlaylistTable loaded;
    // rememberedPaths turns the file text back into paths, and each is added to a table emptied
    // before the round.
    double readMs = timeMs(
        rounds, [&] { loaded = brisk::PlaylistTable{}; },
        [&] {
            brisk::ReadResult read = brisk::readWholeFile(plFile);
            for (const std::string& p : brisk::rememberedPaths(read.data)) {
                brisk::addEntry(loaded, p);
            }
        });
    std::vector<std::string> readBack;
    double ifstreamMs = timeMs(
        rounds, [&] { readBack = std::vector<std::string>{}; },
        [&] {
            std::ifstream in(floorFile, std::ios::binary);
            std::string line;
            while (std::getline(in, line)) {
                // The floor file uses CRLF line ends, so the '\r' left by getline is dropped.
                if (!line.empty() && line.back() == '\r') {
                    line.pop_back();
                }
                readBack.push_back(line);
            }
        });
    report("read pl.txt", readMs, "ifstream getline", ifstreamMs);

    // Only counts are checked: the loaded table against the tagged table's 100,000 entries and the
    // plain read against the paths.
    if (failed || loaded.entries.size() != table.entries.size() ||
        readBack.size() != paths.size()) {
        std::fprintf(stderr, "round trip mismatch\n");
        failed = true;
    }
    // The error_code overload keeps a failed cleanup from throwing; its result is not checked.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return failed ? 1 : 0;
}
