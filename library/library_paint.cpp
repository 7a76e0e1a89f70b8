/*
 * Turns a laid-out library table into pixels. loadLibraryLook fills a LibraryLook from the skin
 * folder's images and colours. paintLibraryBand draws only the headers and tiles that meet a
 * requested band of the canvas, choosing the normal or selected look for each tile.
 * paintLoadingOverlay draws the loading picture and label near the centre of the panel.
 */
#include "library/library_paint.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include "library/library_layout.h"
#include "library/tags.h"
#include "skin/skin_state.h"

namespace brisk {

namespace {

QColor colourOf(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

QString textOf(const std::string& bytes) {
    // Item text is held as bytes and read as UTF-8 with its explicit length.
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QFont tileFont(bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(bold);
    return f;
}

void drawPiece(QPainter& p, int x, int y, const Bitmap& piece) {
    if (!piece.empty()) {
        p.drawImage(QPoint(x, y), piece.view());
    }
}

// Text whose top-left corner is at (x, y).
void drawTextAt(QPainter& p, int x, int y, const QString& text) {
    // QPainter draws text from its baseline, so the ascent is added to put the top of the text at
    // y.
    p.drawText(QPoint(x, y + QFontMetrics(p.font()).ascent()), text);
}

void paintHeader(QPainter& p, const LibraryHeader& header, const LibraryLook& look) {
    p.setFont(tileFont(true));
    p.setPen(colourOf(look.headerText));
    // The mark at x 10 and the text at x 30 both sit 20 pixels above header.y; the rule starts 10
    // pixels past the text's end and runs to x 380.
    drawPiece(p, 10, header.y - 20, look.headerMark);
    const QString text = textOf(header.text);
    drawTextAt(p, 30, header.y - 20, text);
    const int width = QFontMetrics(p.font()).horizontalAdvance(text);
    // Example: text 100 pixels wide gives a rule from 140 to 380, and text 340 pixels wide or more
    // gets no rule.
    if (width + 40 < 380) {
        p.drawLine(width + 40, header.y - 13, 380, header.y - 13);
    }
}

void paintTile(QPainter& p, const LibraryItem& item, const LibraryLook& look) {
    // k picks the look, 1 for a selected tile and 0 otherwise, for the fill, icons, text colour
    // and rating picture alike.
    const std::size_t k = item.selected ? 1 : 0;
    const int x = item.tileLeft;
    const int y = item.tileTop;
    p.fillRect(QRect(x, y, kTileWidth, kTileHeight), colourOf(look.fill[k]));
    for (std::size_t i = 0; i < 3; ++i) {
        // The three icons stack 20 pixels apart at y+10, y+30 and y+50, level with the title,
        // length and artist lines.
        drawPiece(p, x + 5, y + 10 + 20 * static_cast<int>(i), look.icons[k][i]);
    }
    p.setFont(tileFont(false));
    p.setPen(colourOf(look.text[k]));
    drawTextAt(p, x + 30, y + 10, textOf(libraryTitleOf(item.info, item.info.path)));
    drawTextAt(p, x + 30, y + 30, textOf(item.info.lengthText));
    drawTextAt(p, x + 30, y + 50, textOf(tileArtistLine(item.info)));
    // Ratings above 5 use the last of the six pictures.
    const std::size_t rating = std::min<std::size_t>(item.info.rating, 5);
    drawPiece(p, x + 30, y + 73, look.ratings[k][rating]);
}

}  // namespace

std::optional<std::string> loadLibraryLook(SkinState& skin, LibraryLook& look) {
    static constexpr char kLooks[] = {'u', 'd'};
    auto load = [&skin](const std::string& name, Bitmap& into) -> std::optional<std::string> {
        SkinImage image = loadSkinImage(skin.folder + name, skin.budget);
        if (!image.ok()) {
            return image.error;
        }
        into = std::move(image.bitmap);
        return std::nullopt;
    };
    // Files are named like mlb1u.png or mr5d.png. The first image that fails ends the load with
    // its error, which leaves the images loaded before it in place and the colours unread.
    for (std::size_t k = 0; k < 2; ++k) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (auto e =
                    load("mlb" + std::to_string(i + 1) + kLooks[k] + ".png", look.icons[k][i])) {
                return e;
            }
        }
        for (std::size_t n = 0; n < 6; ++n) {
            if (auto e = load("mr" + std::to_string(n) + kLooks[k] + ".png", look.ratings[k][n])) {
                return e;
            }
        }
    }
    if (auto e = load("xtr10.png", look.headerMark)) {
        return e;
    }
    if (auto e = load("loading.png", look.loading)) {
        return e;
    }
    look.background = skin.colours.get("mlbg");
    look.fill = {skin.colours.get("mlfill"), skin.colours.get("mlfill2")};
    look.text = {skin.colours.get("mltext"), skin.colours.get("mltext3")};
    look.headerText = skin.colours.get("mltext2");
    return std::nullopt;
}

void paintLibraryBand(QPainter& p, const LibraryTable& table, const LibraryLook& look,
                      const QRect& band) {
    // The clip is set between save and restore, so the caller's painter state is unchanged
    // afterwards.
    p.save();
    p.setClipRect(band);
    p.fillRect(band, colourOf(look.background));
    for (const LibraryHeader& header : table.headers) {
        // The mark and the text sit above the header's y, the rule within the first 20 pixels.
        if (header.y - kHeaderHeight <= band.bottom() && header.y > band.top()) {
            paintHeader(p, header, look);
        }
    }
    for (const LibraryItem& item : table.items) {
        if (QRect(item.tileLeft, item.tileTop, kTileWidth, kTileHeight).intersects(band)) {
            paintTile(p, item, look);
        }
    }
    p.restore();
}

void paintLoadingOverlay(QPainter& p, const LibraryLook& look, int width, int height) {
    p.fillRect(QRect(0, 0, width, height), colourOf(look.background));
    // The picture sits left of the centre, with the label to its right.
    drawPiece(p, width / 2 - 30, height / 2 - 20, look.loading);
    p.setFont(tileFont(false));
    p.setPen(colourOf(look.text[0]));
    drawTextAt(p, width / 2 + 10, height / 2 - 5, QStringLiteral("Loading"));
}

}  // namespace brisk
