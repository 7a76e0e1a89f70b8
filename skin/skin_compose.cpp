/*
 * Assembles the skin's pictures into what the windows show. skinPiece decodes each file of the
 * current skin once into skin.pieces and returns pointers into that map. composeMainBackground
 * resamples pieces into the shared skin.work bitmap and copies them, clipped, onto skin.canvas.
 * loadPlaylistLook loads the playlist's row icons and ratings and picks up their colours from
 * skin.colours, so readCurrentSkinColours has to run before it.
 */
#include "skin/skin_compose.h"

#include <algorithm>
#include <cstring>

#include "skin/resample.h"

namespace brisk {

// A failed load is not stored, so a later call for the same file tries again. Pointers returned
// stay valid while the entry stays in the map, because std::map does not move its nodes.
const Bitmap* skinPiece(SkinState& skin, const std::string& fileName, std::string& error) {
    auto it = skin.pieces.find(fileName);
    if (it != skin.pieces.end()) {
        return &it->second;
    }
    SkinImage image = loadSkinImage(skin.folder + fileName, skin.budget);
    if (!image.ok()) {
        error = image.error;
        return nullptr;
    }
    return &skin.pieces.emplace(fileName, std::move(image.bitmap)).first->second;
}

void drawBitmap(const Bitmap& source, Bitmap& target, int x, int y) {
    // Horizontal clip, e.g. a 100-pixel source at x = -30 on a 50-pixel target gives left 0 and
    // right 50, copying from source column 30.
    const int left = std::max(x, 0), right = std::min(x + source.width(), target.width());
    if (right <= left) {
        return;
    }
    // Rows are clipped the same way; target row `row` takes source row row - y.
    for (int row = std::max(y, 0); row < std::min(y + source.height(), target.height()); ++row) {
        std::memcpy(target.row(row) + 3 * left, source.row(row - y) + 3 * (left - x),
                    static_cast<std::size_t>(right - left) * 3);
    }
}

std::optional<std::string> composeMainBackground(SkinState& skin, int w, int h) {
    if (w <= 0 || h <= 0) {
        return std::nullopt;
    }
    skin.canvas.resize(w, h);
    std::string error;
    // Resamples a piece into the work bitmap at the given size and draws it at (x, y).
    auto place = [&](const char* file, int kw, int kh, int x, int y) {
        const Bitmap* piece = skinPiece(skin, file, error);
        if (!piece) {
            return false;
        }
        // The work bitmap is reused for every piece and reallocated only when the wanted size
        // changes.
        if (skin.work.width() != kw || skin.work.height() != kh) {
            skin.work.resize(kw, kh);
        }
        resampleBitmap(*piece, skin.work);
        drawBitmap(skin.work, skin.canvas, x, y);
        return true;
    };
    auto size = [&](const char* file) {
        const Bitmap* piece = skinPiece(skin, file, error);
        return piece ? PixelSize{piece->width(), piece->height()} : PixelSize{0, 0};
    };
    // The three bands are a 50-pixel top, a 60-pixel bottom and the h - 110 rows between them. The
    // || chain stops at the first piece that fails, and error then holds that piece's message.
    if (!place("bg1.png", w, 50, 0, 0) || !place("bg2.png", w, 60, 0, h - 60) ||
        !place("bg3.png", w, h - 110, 0, 50)) {
        return error;
    }
    // These calls load the six edge and corner pieces, and each failure writes its message into
    // error. The loop goes on past a failure, and the check below catches any of them.
    PixelSize e3 = size("e3.png"), e4 = size("e4.png"), e5 = size("e5.png"), e6 = size("e6.png");
    PixelSize e1 = size("e1.png"), e2 = size("e2.png");
    if (!error.empty()) {
        return error;
    }
    // The edges are drawn after the bands, so they cover the bands. Top (e3) and bottom (e5) keep
    // their own height and are stretched across; left (e4) and right (e6) keep their width and are
    // stretched down.
    if (!place("e3.png", w, e3.height, 0, 0) || !place("e4.png", e4.width, h, 0, 0) ||
        !place("e5.png", w, e5.height, 0, h - e5.height) ||
        !place("e6.png", e6.width, h, w - e6.width, 0)) {
        return error;
    }
    // An empty error means every size() call above found its piece, so at() finds these entries.
    // The corners are drawn unscaled, last, over the edges.
    drawBitmap(skin.pieces.at("e1.png"), skin.canvas, 0, h - e1.height);
    drawBitmap(skin.pieces.at("e2.png"), skin.canvas, w - e2.width, h - e2.height);
    return std::nullopt;
}

std::optional<std::string> readCurrentSkinColours(SkinState& skin) {
    // The colours are stored even when reading fails, so keys read before the bad one take effect.
    SkinColoursRead read = readSkinColours(skin.folder + "data.INI");
    skin.colours = read.colours;
    return read.error;
}

std::optional<std::string> loadPlaylistLook(SkinState& skin) {
    static constexpr char kKinds[] = {'e', 'o', 's'};
    // For each kind e, o and s: four icons plb1..plb4 and six ratings pr0..pr5. The first failure
    // returns its error, and the pictures already loaded stay in place.
    for (std::size_t k = 0; k < 3; ++k) {
        for (std::size_t i = 0; i < 4; ++i) {
            SkinImage icon = loadSkinImage(
                skin.folder + "plb" + std::to_string(i + 1) + kKinds[k] + ".png", skin.budget);
            if (!icon.ok()) {
                return icon.error;
            }
            skin.playlist.icons[k][i] = std::move(icon.bitmap);
        }
        for (std::size_t n = 0; n < 6; ++n) {
            SkinImage rating = loadSkinImage(
                skin.folder + "pr" + std::to_string(n) + kKinds[k] + ".png", skin.budget);
            if (!rating.ok()) {
                return rating.error;
            }
            skin.playlist.ratings[k][n] = std::move(rating.bitmap);
        }
    }
    const char* text[] = {"pletext", "plotext", "plstext"};
    const char* fill[] = {"plefill", "plofill", "plsfill"};
    for (std::size_t k = 0; k < 3; ++k) {
        skin.playlist.text[k] = skin.colours.get(text[k]);
        skin.playlist.fill[k] = skin.colours.get(fill[k]);
    }
    return std::nullopt;
}

}  // namespace brisk
