// Writes the desktop entry of an installed copy: the program on the PATH, the icon from the
// icon theme and the media types the player opens.
#include <cstdio>
#include <string>

#include "desktop/desktop_rules.h"
#include "platform/desktop_files.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.desktop\n", argv[0]);
        return 2;
    }
    const brisk::DesktopEntry entry{.id = "brisk-player.desktop",
                                    .name = "Brisk Player",
                                    .comment = "Play music and videos",
                                    .program = "brisk-player",
                                    .icon = "brisk-player",
                                    .mimeTypes = brisk::desktopMimeTypes(),
                                    .categories = "AudioVideo;Player;",
                                    .genericName = "Media Player"};
    if (brisk::FileError err =
            brisk::writeFileAtomically(argv[1], brisk::desktopEntryText(entry))) {
        std::fprintf(stderr, "%s: %s\n", argv[0], err->c_str());
        return 1;
    }
    return 0;
}
