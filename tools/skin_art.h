// Drawing kit of the default skin generator: palettes, glyphs, text and the grounds that
// pieces and the buttons sitting on them share.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace brisk::art {

struct Palette {
    bool dark = true;
    QColor accent, accentLight, accentDark, accentInk;
    // Main window.
    QColor body, headTop, headHi, rimOuter, rimInner, rimLow;
    QColor icon, iconHover, text, textDim;
    QColor hoverTop, hoverFill, hoverRing, pressTop, pressFill;
    QColor danger, dangerDark;
    QColor groove, grooveLow, knob, knobRing;
    // Panel bars of the lower views.
    QColor barHi, barTop, barBottom, barLine;
    // Secondary windows and the controls window's panels.
    QColor winHeadTop, winHeadBottom, winBody, winLine, winHi, panelFill;
    QColor chipTop, chipBottom, chipRing;
    // Full-screen bar over video.
    QColor overlay, overlayDisc, overlayRing, overlayIcon;
    // Playlist rows, library and media information.
    QColor rowEven, rowOdd, rowSel, rowText, rowSelText, rowIcon, rowSelIcon;
    QColor libBg, libFill, libFill2, libText, libText2, libText3, libLine;
    QColor infoFill;
};

Palette darkPalette();
Palette lightPalette();

enum class Look { Normal, Hover, Pressed };

enum class Glyph {
    None,
    Minimise,
    Expand,
    Shrink,
    Close,
    Equalizer,
    Colours,
    Camera,
    Previous,
    Play,
    Pause,
    Stop,
    Next,
    Eject,
    Info,
    Speaker,
    SpeakerMuted,
    Menu,
    BookmarkAdd,
    BookmarkClear,
    Dot,
    Import,
    Trash,
    Gear,
    Back,
    Forward,
    Refresh,
    List,
    Notes,
    Screen,
    Globe,
    Star,
    Plus,
    Cross,
    SmallInfo,
};

QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(const QColor& c, int alpha);

// An opaque picture filled with one colour.
QImage canvas(int width, int height, const QColor& fill);
void prepare(QPainter& p);

// Draws a glyph designed on a 16 x 16 grid into a square box. `ground` is the colour cut-outs
// are drawn in; `weight` thickens the strokes of small sizes.
void drawGlyph(QPainter& p, Glyph g, const QRectF& box, const QColor& ink, const QColor& ground,
               double weight = 1.0);

QFont uiFont(int pixelSize, bool bold);
// The font at the largest size up to pixelSize that fits the width.
QFont fittedFont(const QString& text, double width, int pixelSize, bool bold);
// A line of text centred on its cap height in a box; the font shrinks until it fits.
void drawLabel(QPainter& p, const QRectF& box, const QString& text, const QColor& ink,
               int pixelSize, bool bold);
// A glyph and a label side by side, centred together.
void drawGlyphLabel(QPainter& p, const QRectF& box, Glyph g, double glyphSize, const QString& text,
                    const QColor& ink, const QColor& ground, int pixelSize, bool bold);

QPainterPath starPath(const QPointF& centre, double radius);
// `count` stars spread over the box, the first `filled` of them solid.
void drawStars(QPainter& p, const QRectF& box, int count, int filled, const QColor& on,
               const QColor& off);

// The product mark: a play triangle in a rounded square. `glow` brightens it, `depth` darkens.
void drawMark(QPainter& p, const QRectF& box, const Palette& pal, double glow = 0,
              double depth = 0);

// Grounds, in the coordinates of the band they belong to (`top` shifts a button's frame to
// its place on the band).
inline constexpr int kHeaderHeight = 50;
inline constexpr int kWindowHeaderHeight = 24;
void paintHeaderBand(QPainter& p, const Palette& pal, double width, double top);
void paintBarBand(QPainter& p, const Palette& pal, double width, double height);
void paintWindowHeader(QPainter& p, const Palette& pal, double width, double top);

// A button's strip: four frames (normal, hover, pressed, normal) stacked.
QImage buttonStrip(int number, const Palette& pal);

}  // namespace brisk::art
