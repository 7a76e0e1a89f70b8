/*
 * Builds the skin's drawing kit: two fixed colour palettes, colour helpers, a painter for icons
 * laid out on a 16 by 16 grid, fonts that shrink to fit, labels, star ratings, the app mark and
 * the gradient bands for headers and bars. Callers pick a Palette from darkPalette or lightPalette
 * and pass its colours into the painting functions; nothing here keeps state between calls.
 * prepare switches on the antialiasing hints that the fractional coordinates used throughout need
 * to look smooth. drawGlyph and drawTextAt wrap their pen, font and transform changes in save and
 * restore, so the caller's painter settings survive them.
 */
#include "tools/skin_art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace brisk::art {

namespace {

// Splits a 0xRRGGBB value into its three channels and leaves alpha opaque, e.g. 0x3A9CF5 gives red
// 58, green 156, blue 245; bits above the low 24 are ignored.
QColor hex(unsigned v) {
    return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// Accent and danger colours are the same in both themes, so each palette function calls this first
// and then sets the rest.
void setAccent(Palette& p) {
    p.accent = hex(0x3A9CF5);
    p.accentLight = hex(0x7CC0FF);
    p.accentDark = hex(0x1F66B8);
    p.danger = hex(0xE0464F);
    p.dangerDark = hex(0xA9323A);
}

}  // namespace

// Dark theme values; the four overlay colours equal the light palette's, so the full-screen
// overlay looks the same whichever theme is active.
Palette darkPalette() {
    Palette p;
    setAccent(p);
    p.dark = true;
    p.accentInk = hex(0x5CB0FF);
    p.body = hex(0x1D2126);
    p.headTop = hex(0x2C323A);
    p.headHi = hex(0x3D454F);
    p.rimOuter = hex(0x0A0C0E);
    p.rimInner = hex(0x2E343C);
    p.rimLow = hex(0x16191D);
    p.icon = hex(0xC2CAD4);
    p.iconHover = hex(0xFFFFFF);
    p.text = hex(0xE4E8EE);
    p.textDim = hex(0x8E98A5);
    p.hoverTop = hex(0x3A424D);
    p.hoverFill = hex(0x2E353E);
    p.hoverRing = hex(0x4E5864);
    p.pressTop = hex(0x0E1013);
    p.pressFill = hex(0x15181C);
    p.groove = hex(0x3A4049);
    p.grooveLow = hex(0x252A30);
    p.knob = hex(0xE9EDF2);
    p.knobRing = hex(0x0E1013);
    p.barHi = hex(0x343A43);
    p.barTop = hex(0x282D34);
    p.barBottom = hex(0x21252B);
    p.barLine = hex(0x0F1114);
    p.winHeadTop = hex(0x2E343C);
    p.winHeadBottom = hex(0x262B31);
    p.winBody = hex(0x1D2126);
    p.winLine = hex(0x0A0C0E);
    p.winHi = hex(0x3A424C);
    p.panelFill = hex(0x171A1E);
    p.chipTop = hex(0x343B45);
    p.chipBottom = hex(0x2A3038);
    p.chipRing = hex(0x0F1114);
    p.overlay = hex(0x000000);  // the full-screen area is black
    p.overlayDisc = hex(0x24282E);
    p.overlayRing = hex(0x3C434C);
    p.overlayIcon = hex(0xE8ECF0);
    p.rowEven = hex(0x181B1F);
    p.rowOdd = hex(0x1E2227);
    p.rowSel = hex(0x1F66B8);
    p.rowText = hex(0xCDD4DC);
    p.rowSelText = hex(0xFFFFFF);
    p.rowIcon = hex(0x8E98A5);
    p.rowSelIcon = hex(0xFFFFFF);
    p.libBg = hex(0x131518);
    p.libFill = hex(0x1E2227);
    p.libFill2 = hex(0x213247);
    p.libText = hex(0xE4E8EE);
    p.libText2 = hex(0x8E98A5);
    p.libText3 = hex(0x7CC0FF);
    p.libLine = hex(0x2E343C);
    p.infoFill = hex(0x15181C);
    return p;
}

// Sets the same fields as darkPalette with light values; rowSel here is its own blue rather than
// accentDark as in the dark theme.
Palette lightPalette() {
    Palette p;
    setAccent(p);
    p.dark = false;
    p.accentInk = hex(0x1F6FC4);
    p.body = hex(0xE8EBEF);
    p.headTop = hex(0xFAFBFC);
    p.headHi = hex(0xFFFFFF);
    p.rimOuter = hex(0x9AA3AE);
    p.rimInner = hex(0xFFFFFF);
    p.rimLow = hex(0xD5DAE0);
    p.icon = hex(0x3A424C);
    p.iconHover = hex(0x0F1216);
    p.text = hex(0x1C2127);
    p.textDim = hex(0x5E6874);
    p.hoverTop = hex(0xFFFFFF);
    p.hoverFill = hex(0xF7F9FB);
    p.hoverRing = hex(0xB4BDC8);
    p.pressTop = hex(0xC3CCD7);
    p.pressFill = hex(0xD3DAE3);
    p.groove = hex(0xC4CBD4);
    p.grooveLow = hex(0xFFFFFF);
    p.knob = hex(0xFFFFFF);
    p.knobRing = hex(0x8D97A3);
    p.barHi = hex(0xFFFFFF);
    p.barTop = hex(0xF5F7F9);
    p.barBottom = hex(0xE2E6EB);
    p.barLine = hex(0xB9C1CB);
    p.winHeadTop = hex(0xFFFFFF);
    p.winHeadBottom = hex(0xF1F3F6);
    p.winBody = hex(0xE8EBEF);
    p.winLine = hex(0x9AA3AE);
    p.winHi = hex(0xFFFFFF);
    p.panelFill = hex(0xF4F6F8);
    p.chipTop = hex(0xFFFFFF);
    p.chipBottom = hex(0xEDF0F3);
    p.chipRing = hex(0xAEB7C2);
    p.overlay = hex(0x000000);  // the full-screen area is black
    p.overlayDisc = hex(0x24282E);
    p.overlayRing = hex(0x3C434C);
    p.overlayIcon = hex(0xE8ECF0);
    p.rowEven = hex(0xFBFCFD);
    p.rowOdd = hex(0xEEF1F4);
    p.rowSel = hex(0x2473C4);
    p.rowText = hex(0x1C2127);
    p.rowSelText = hex(0xFFFFFF);
    p.rowIcon = hex(0x6B7581);
    p.rowSelIcon = hex(0xFFFFFF);
    p.libBg = hex(0xF1F3F6);
    p.libFill = hex(0xFFFFFF);
    p.libFill2 = hex(0xDCEBFB);
    p.libText = hex(0x1C2127);
    p.libText2 = hex(0x5E6874);
    p.libText3 = hex(0x185DA8);
    p.libLine = hex(0xC9D0D8);
    p.infoFill = hex(0xFFFFFF);
    return p;
}

// Interpolates each channel on its own with rounding: t = 0 gives a, t = 1 gives b, and mixing
// black with white at 0.35 gives 89 per channel. The result is always opaque because alpha is not
// carried over. t should stay within 0..1 so every channel stays within 0..255.
QColor mix(const QColor& a, const QColor& b, double t) {
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()));
}

// Returns a copy with only alpha replaced (0 transparent, 255 opaque); the input colour is not
// changed.
QColor withAlpha(const QColor& c, int alpha) {
    QColor out = c;
    out.setAlpha(alpha);
    return out;
}

// Format_RGB32 has no alpha channel, so any transparency in fill is dropped and the image starts
// fully opaque.
QImage canvas(int width, int height, const QColor& fill) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Every shape is given in units of a 16 by 16 grid; the translate and scale map that grid onto
// box, so a non-square box stretches the icon. Pen widths pass through the same scale and are also
// multiplied by weight: in a 24 px box the Minimise line of 1.6 units at weight 1.3 is 2.08 units,
// or about 3.1 px. ground is only used by the bookmark glyphs, which cut marks out of their
// ribbon.
void drawGlyph(QPainter& p, Glyph g, const QRectF& box, const QColor& ink, const QColor& ground,
               double weight) {
    // The matching restore at the end undoes the transform and the pen and brush set in the
    // Speaker case, even for Glyph::None.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 16.0, box.height() / 16.0);
    auto pen = [&](const QColor& c, double w) {
        QPen pn(c, w * weight);
        pn.setCapStyle(Qt::RoundCap);
        pn.setJoinStyle(Qt::RoundJoin);
        return pn;
    };
    auto stroke = [&](const QPainterPath& path, double w) { p.strokePath(path, pen(ink, w)); };
    // Fills the shape, then, if round is above zero, strokes its outline with round joins of that
    // width, which softens sharp corners and grows the shape by half the width; round 0 leaves the
    // bare fill.
    auto solid = [&](const QPainterPath& path, double round) {
        p.fillPath(path, ink);
        if (round > 0) {
            p.strokePath(path, pen(ink, round));
        }
    };
    // The first point starts the path and each later one adds a straight segment; closed joins the
    // last point back to the first. An empty list gives an empty path.
    auto poly = [](std::initializer_list<QPointF> pts, bool closed) {
        QPainterPath path;
        bool first = true;
        for (const QPointF& pt : pts) {
            if (first) {
                path.moveTo(pt);
                first = false;
            } else {
                path.lineTo(pt);
            }
        }
        if (closed) {
            path.closeSubpath();
        }
        return path;
    };
    auto line = [&](double x1, double y1, double x2, double y2, double w) {
        stroke(poly({{x1, y1}, {x2, y2}}, false), w);
    };
    auto rrect = [](double x, double y, double w, double h, double r) {
        QPainterPath path;
        path.addRoundedRect(QRectF(x, y, w, h), r, r);
        return path;
    };
    auto circle = [](double cx, double cy, double r) {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy), r, r);
        return path;
    };
    // Speaker body shared by Speaker and SpeakerMuted; its cone ends at x 8.4, where the sound
    // arcs are centred.
    auto speaker = [&] {
        solid(
            poly({{1.5, 5.8}, {4.6, 5.8}, {8.4, 2.4}, {8.4, 13.6}, {4.6, 10.2}, {1.5, 10.2}}, true),
            0.8);
    };
    // Bookmark ribbon shared by both bookmark glyphs, with a notch cut up into the bottom edge at
    // (8, 11.2).
    auto ribbon = [&] {
        solid(poly({{3.5, 1.5}, {12.5, 1.5}, {12.5, 14.5}, {8, 11.2}, {3.5, 14.5}}, true), 0.8);
    };

    switch (g) {
        case Glyph::None:
            break;
        case Glyph::Minimise:
            line(3, 11, 13, 11, 1.6);
            break;
        case Glyph::Expand:
            stroke(poly({{2, 6}, {2, 2}, {6, 2}}, false), 1.5);
            stroke(poly({{10, 2}, {14, 2}, {14, 6}}, false), 1.5);
            stroke(poly({{14, 10}, {14, 14}, {10, 14}}, false), 1.5);
            stroke(poly({{6, 14}, {2, 14}, {2, 10}}, false), 1.5);
            break;
        case Glyph::Shrink:
            stroke(poly({{2, 6}, {6, 6}, {6, 2}}, false), 1.5);
            stroke(poly({{10, 2}, {10, 6}, {14, 6}}, false), 1.5);
            stroke(poly({{14, 10}, {10, 10}, {10, 14}}, false), 1.5);
            stroke(poly({{6, 14}, {6, 10}, {2, 10}}, false), 1.5);
            break;
        // Both values draw the same diagonal cross.
        case Glyph::Close:
        case Glyph::Cross:
            line(3.5, 3.5, 12.5, 12.5, 1.6);
            line(12.5, 3.5, 3.5, 12.5, 1.6);
            break;
        // Three vertical slider tracks, each with a rounded knob at its own height.
        case Glyph::Equalizer: {
            const double xs[] = {3.2, 8, 12.8};
            const double knobs[] = {10.5, 5, 8.5};
            for (int i = 0; i < 3; ++i) {
                line(xs[i], 2, xs[i], 14, 1.1);
                p.fillPath(rrect(xs[i] - 2.1, knobs[i] - 1.4, 4.2, 2.8, 0.9), ink);
            }
            break;
        }
        // Circle outline with its left half filled: arcTo starts at 90 degrees (top) and sweeps
        // 180 degrees counter-clockwise to the bottom, and its box 1.7..14.3 matches the outline's
        // radius of 6.3.
        case Glyph::Colours: {
            stroke(circle(8, 8, 6.3), 1.3);
            QPainterPath half;
            half.moveTo(8, 8);
            half.arcTo(QRectF(1.7, 1.7, 12.6, 12.6), 90, 180);
            half.closeSubpath();
            p.fillPath(half, ink);
            break;
        }
        case Glyph::Camera:
            stroke(rrect(1.5, 4.8, 13, 9, 2), 1.3);
            stroke(poly({{5.2, 4.8}, {6.3, 2.6}, {9.7, 2.6}, {10.8, 4.8}}, false), 1.3);
            stroke(circle(8, 9.3, 2.5), 1.3);
            p.fillPath(circle(12.3, 7, 0.75), ink);
            break;
        // Previous and Next mirror each other: a bar on one side and a triangle pointing toward
        // it.
        case Glyph::Previous:
            solid(rrect(2.5, 3, 2.2, 10, 0.8), 0);
            solid(poly({{13.5, 3}, {5.8, 8}, {13.5, 13}}, true), 0.9);
            break;
        case Glyph::Next:
            solid(rrect(11.3, 3, 2.2, 10, 0.8), 0);
            solid(poly({{2.5, 3}, {10.2, 8}, {2.5, 13}}, true), 0.9);
            break;
        case Glyph::Play:
            solid(poly({{4.6, 2.4}, {13.8, 8}, {4.6, 13.6}}, true), 1.2);
            break;
        case Glyph::Pause:
            solid(rrect(3.4, 2.5, 3.4, 11, 1), 0);
            solid(rrect(9.2, 2.5, 3.4, 11, 1), 0);
            break;
        case Glyph::Stop:
            solid(rrect(3, 3, 10, 10, 1.8), 0);
            break;
        case Glyph::Eject:
            solid(poly({{8, 2.5}, {14, 9}, {2, 9}}, true), 0.9);
            solid(rrect(2, 11.2, 12, 2.4, 0.8), 0);
            break;
        case Glyph::Info:
            stroke(circle(8, 8, 6.6), 1.3);
            p.fillPath(circle(8, 4.9, 1.05), ink);
            p.fillPath(rrect(7.2, 6.9, 1.6, 5.1, 0.7), ink);
            break;
        case Glyph::Speaker:
            speaker();
            p.setPen(pen(ink, 1.3));
            p.setBrush(Qt::NoBrush);
            // drawArc takes angles in sixteenths of a degree; starting at -50 and sweeping 100
            // degrees gives arcs centred on three o'clock, so the two waves of radius 3.2 and 5.9
            // open to the right of the cone.
            p.drawArc(QRectF(8.4 - 3.2, 8 - 3.2, 6.4, 6.4), -50 * 16, 100 * 16);
            p.drawArc(QRectF(8.4 - 5.9, 8 - 5.9, 11.8, 11.8), -50 * 16, 100 * 16);
            break;
        case Glyph::SpeakerMuted:
            speaker();
            line(10.8, 5.8, 15, 10.2, 1.4);
            line(15, 5.8, 10.8, 10.2, 1.4);
            break;
        case Glyph::Menu:
            line(2.5, 4, 13.5, 4, 1.5);
            line(2.5, 8, 13.5, 8, 1.5);
            line(2.5, 12, 13.5, 12, 1.5);
            break;
        // The plus is stroked in ground, the colour behind the glyph, so it reads as a hole cut in
        // the ribbon.
        case Glyph::BookmarkAdd:
            ribbon();
            p.strokePath(poly({{8, 3.8}, {8, 9.2}}, false), pen(ground, 1.5));
            p.strokePath(poly({{5.3, 6.5}, {10.7, 6.5}}, false), pen(ground, 1.5));
            break;
        case Glyph::BookmarkClear:
            ribbon();
            p.strokePath(poly({{6, 4.5}, {10, 8.5}}, false), pen(ground, 1.5));
            p.strokePath(poly({{10, 4.5}, {6, 8.5}}, false), pen(ground, 1.5));
            break;
        case Glyph::Dot:
            p.fillPath(circle(8, 8, 2.6), ink);
            break;
        case Glyph::Import:
            line(2, 3.5, 10.5, 3.5, 1.4);
            line(2, 7.5, 10.5, 7.5, 1.4);
            line(2, 11.5, 6.5, 11.5, 1.4);
            line(12, 8.5, 12, 14.5, 1.5);
            line(9, 11.5, 15, 11.5, 1.5);
            break;
        case Glyph::Trash:
            line(2.2, 4.2, 13.8, 4.2, 1.4);
            stroke(poly({{6, 4.2}, {6.3, 2.2}, {9.7, 2.2}, {10, 4.2}}, false), 1.2);
            stroke(poly({{3.7, 6}, {4.6, 14.2}, {11.4, 14.2}, {12.3, 6}}, false), 1.3);
            line(6.6, 8, 6.8, 12.2, 1.0);
            line(9.4, 8, 9.2, 12.2, 1.0);
            break;
        // Eight teeth, each a rounded 3 by 4 rectangle reaching from 7.6 to 3.6 units above the
        // centre, are rotated in 45 degree steps and united with a body of radius 5.3, so each
        // tooth overlaps the body by 1.7 units; a hole of radius 2.3 is then cut out.
        case Glyph::Gear: {
            QPainterPath gear = circle(8, 8, 5.3);
            for (int i = 0; i < 8; ++i) {
                QTransform t;
                t.translate(8, 8);
                t.rotate(45.0 * i);
                gear = gear.united(t.map(rrect(-1.5, -7.6, 3, 4, 0.7)));
            }
            p.fillPath(gear.subtracted(circle(8, 8, 2.3)), ink);
            break;
        }
        case Glyph::Back:
            line(13, 8, 3.5, 8, 1.6);
            stroke(poly({{7.6, 3.8}, {3.4, 8}, {7.6, 12.2}}, false), 1.6);
            break;
        case Glyph::Forward:
            line(3, 8, 12.5, 8, 1.6);
            stroke(poly({{8.4, 3.8}, {12.6, 8}, {8.4, 12.2}}, false), 1.6);
            break;
        // The arc starts at 30 degrees and sweeps 290 degrees counter-clockwise, leaving a 70
        // degree gap. The arrowhead sits at the arc's start; y is subtracted because screen y
        // grows downward. dir points along the clockwise tangent there: at 30 degrees, at is about
        // (12.50, 5.40), dir is (0.5, 0.866) and the tip lands at (14.0, 8.0). side is dir turned
        // a quarter turn, giving the two back corners 2.6 units to either side.
        case Glyph::Refresh: {
            const QRectF ring(2.8, 2.8, 10.4, 10.4);
            QPainterPath arc;
            arc.arcMoveTo(ring, 30);
            arc.arcTo(ring, 30, 290);
            stroke(arc, 1.5);
            const double a = 30 * std::numbers::pi / 180;
            const QPointF at(8 + 5.2 * std::cos(a), 8 - 5.2 * std::sin(a));
            const QPointF dir(std::sin(a), std::cos(a));
            const QPointF side(dir.y(), -dir.x());
            solid(poly({at + dir * 3.0, at - side * 2.6 - dir * 0.6, at + side * 2.6 - dir * 0.6},
                       true),
                  0.6);
            break;
        }
        // Three bullet rows spaced 4.5 units apart, at y 3.5, 8 and 12.5.
        case Glyph::List:
            for (int i = 0; i < 3; ++i) {
                p.fillPath(circle(2.6, 3.5 + 4.5 * i, 1.2), ink);
                line(6, 3.5 + 4.5 * i, 14, 3.5 + 4.5 * i, 1.5);
            }
            break;
        // Two filled heads, a stem rising from the right edge of each, and a slanted beam joining
        // the stem tops.
        case Glyph::Notes: {
            QPainterPath heads;
            heads.addEllipse(QPointF(4.6, 12.2), 2.5, 2);
            heads.addEllipse(QPointF(11.6, 10.6), 2.5, 2);
            p.fillPath(heads, ink);
            line(6.9, 12, 6.9, 3.9, 1.3);
            line(13.9, 10.4, 13.9, 2.3, 1.3);
            solid(poly({{6.9, 3.4}, {13.9, 1.8}, {13.9, 4.6}, {6.9, 6.2}}, true), 0.4);
            break;
        }
        case Glyph::Screen:
            stroke(rrect(1.5, 2.8, 13, 10.4, 1.8), 1.3);
            solid(poly({{6.5, 5.6}, {10.6, 8}, {6.5, 10.4}}, true), 0.5);
            break;
        case Glyph::Globe: {
            stroke(circle(8, 8, 6.3), 1.2);
            QPainterPath meridian;
            meridian.addEllipse(QPointF(8, 8), 2.7, 6.3);
            stroke(meridian, 1.0);
            line(1.9, 8, 14.1, 8, 1.0);
            break;
        }
        // Centred slightly below the middle, so the top point lands at y 1.0 and the lower points
        // have room above the bottom edge.
        case Glyph::Star:
            p.fillPath(starPath(QPointF(8, 8.6), 7.6), ink);
            break;
        case Glyph::Plus:
            line(8, 2.5, 8, 13.5, 2);
            line(2.5, 8, 13.5, 8, 2);
            break;
        case Glyph::SmallInfo:
            p.fillPath(circle(8, 3.2, 1.9), ink);
            p.fillPath(rrect(6.3, 6.3, 3.4, 8.2, 1), ink);
            break;
    }
    p.restore();
}

// A fixed family with a pixel size, so text size does not depend on screen DPI. Greyscale
// antialiasing without subpixel colour fringes and vertical-only hinting are requested.
QFont uiFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

// Tries the requested size first. If the text is too wide, it switches to condensed letters, then
// drops one pixel at a time. It stops at 7 px and returns that font even if the text still
// overflows. Once condensed, the font stays condensed at every smaller size.
QFont fittedFont(const QString& text, double width, int pixelSize, bool bold) {
    QFont f = uiFont(pixelSize, bold);
    auto fits = [&] { return QFontMetricsF(f).horizontalAdvance(text) <= width; };
    if (fits()) {
        return f;
    }
    // Narrower letters first, smaller ones only when that is not enough.
    f.setStretch(QFont::Condensed);
    // pixelSize is tested before measuring, so a request at 7 px or below is only condensed and
    // never shrunk further.
    while (pixelSize > 7 && !fits()) {
        f.setPixelSize(--pixelSize);
    }
    return f;
}

namespace {

// Draws text with its left end at x, centred on the cap height at cy.
void drawTextAt(QPainter& p, double x, double cy, const QString& text, const QFont& f,
                const QColor& ink) {
    // The baseline sits half the cap height below cy, so capital letters are centred on cy. Both
    // coordinates are rounded to whole pixels.
    QFontMetricsF fm(f);
    p.save();
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QPointF(std::round(x), std::round(cy + fm.capHeight() / 2)), text);
    p.restore();
}

}  // namespace

// Fits the text within the box less 2 px on each side, then centres its measured width on the box
// centre.
void drawLabel(QPainter& p, const QRectF& box, const QString& text, const QColor& ink,
               int pixelSize, bool bold) {
    const QFont f = fittedFont(text, box.width() - 4, pixelSize, bold);
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    drawTextAt(p, box.center().x() - w / 2, box.center().y(), text, f, ink);
}

// Centres glyph, gap and text as one group. With centre x 50, a 12 px glyph, a gap of 3 and text
// 30 wide, the group is 45 wide: left = round(27.5) = 28, the glyph spans 28..40 and the text
// starts at 43. Icons under 9 px get a gap of 2 instead of 3, and the text width budget subtracts
// both.
void drawGlyphLabel(QPainter& p, const QRectF& box, Glyph g, double glyphSize, const QString& text,
                    const QColor& ink, const QColor& ground, int pixelSize, bool bold) {
    const double gap = glyphSize < 9 ? 2 : 3;
    const QFont f = fittedFont(text, box.width() - 4 - glyphSize - gap, pixelSize, bold);
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    const double left = std::round(box.center().x() - (glyphSize + gap + w) / 2);
    drawGlyph(p, g, QRectF(left, box.center().y() - glyphSize / 2, glyphSize, glyphSize), ink,
              ground, 1.3);
    drawTextAt(p, left + glyphSize + gap, box.center().y(), text, f, ink);
}

// Ten points alternate between the full radius and 0.45 of it, 36 degrees apart, starting straight
// up at -90 degrees. For radius 10 about the origin, the first point is (0, -10) and the second,
// an inner one at -54 degrees, is about (2.65, -3.64).
QPainterPath starPath(const QPointF& centre, double radius) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

// Splits the width into count equal slots; each star's radius is half the smaller of slot width
// and box height. The centre is pushed down by 8% of the radius because the lower points reach
// only about 0.81 of the radius below the centre while the top point reaches the full radius. A
// count of 0 draws nothing; filled at or above count fills every star.
void drawStars(QPainter& p, const QRectF& box, int count, int filled, const QColor& on,
               const QColor& off) {
    const double pitch = box.width() / count;
    const double radius = std::min(pitch, box.height()) * 0.5;
    for (int i = 0; i < count; ++i) {
        const QPointF c(box.left() + pitch * (i + 0.5), box.center().y() + radius * 0.08);
        const QPainterPath star = starPath(c, radius - 0.4);
        // Filled stars use radius - 0.4 plus a 0.8 stroke, so their outer edge reaches the full
        // radius. Outlines are drawn at radius - 0.9 with at least a 0.9 wide pen, which keeps
        // both kinds close to the same size.
        if (i < filled) {
            p.fillPath(star, on);
            QPen round(on, 0.8);
            round.setJoinStyle(Qt::RoundJoin);
            p.strokePath(star, round);
        } else {
            QPen outline(off, std::max(0.9, radius * 0.16));
            outline.setJoinStyle(Qt::RoundJoin);
            p.strokePath(starPath(c, radius - 0.9), outline);
        }
    }
}

// Rounded square with corners at 24% of the width and a vertical gradient. glow pulls the top
// toward white and the bottom toward accent; depth darkens both by up to 30%. glow also raises the
// inner rim's alpha from 70 up to 110 at glow 1. glow and depth should stay within 0..1 to meet
// mix's range. The triangle uses the width for both axes, so the box is expected to be square.
void drawMark(QPainter& p, const QRectF& box, const Palette& pal, double glow, double depth) {
    const double r = box.width() * 0.24;
    QPainterPath square;
    square.addRoundedRect(box, r, r);
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    QColor top = mix(pal.accentLight, pal.accent, 0.35);
    QColor bottom = pal.accentDark;
    top = mix(mix(top, Qt::white, glow * 0.35), Qt::black, depth * 0.3);
    bottom = mix(mix(bottom, pal.accent, glow * 0.6), Qt::black, depth * 0.3);
    face.setColorAt(0, top);
    face.setColorAt(1, bottom);
    p.fillPath(square, face);
    QPainterPath inner;
    // Inset by half a pixel so the 1 px rim covers the pixel row just inside the edge instead of
    // straddling it.
    inner.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), r - 0.5, r - 0.5);
    p.strokePath(inner, QPen(QColor(255, 255, 255, 70 + static_cast<int>(glow * 40)), 1));
    const double s = box.width();
    QPainterPath tri;
    tri.moveTo(box.left() + s * 0.38, box.top() + s * 0.27);
    tri.lineTo(box.left() + s * 0.75, box.top() + s * 0.5);
    tri.lineTo(box.left() + s * 0.38, box.top() + s * 0.73);
    tri.closeSubpath();
    p.fillPath(tri, Qt::white);
    QPen round(Qt::white, s * 0.06);
    round.setJoinStyle(Qt::RoundJoin);
    p.strokePath(tri, round);
}

// top is how far this piece sits below the header's top: the band is drawn from -top, so every
// piece painted with its own offset shows its own slice of one continuous gradient. The gradient
// reaches the body colour at 80% of the height and stays flat after that.
void paintHeaderBand(QPainter& p, const Palette& pal, double width, double top) {
    QLinearGradient g(0, -top, 0, kHeaderHeight - top);
    g.setColorAt(0, pal.headTop);
    g.setColorAt(0.8, pal.body);
    g.setColorAt(1, pal.body);
    p.fillRect(QRectF(0, -top, width, kHeaderHeight), g);
    // The window's top edge, so keys along it join the edge piece.
    p.fillRect(QRectF(0, -top, width, 1), pal.rimOuter);
    p.fillRect(QRectF(0, 1 - top, width, 1), pal.headHi);
}

// Vertical gradient over the bar's full height, with a 1 px highlight along the top and a 1 px
// line along the bottom.
void paintBarBand(QPainter& p, const Palette& pal, double width, double height) {
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, pal.barTop);
    g.setColorAt(1, pal.barBottom);
    p.fillRect(QRectF(0, 0, width, height), g);
    p.fillRect(QRectF(0, 0, width, 1), pal.barHi);
    p.fillRect(QRectF(0, height - 1, width, 1), pal.barLine);
}

// Uses the same -top offset as paintHeaderBand so pieces line up, but draws only the gradient,
// with no edge lines.
void paintWindowHeader(QPainter& p, const Palette& pal, double width, double top) {
    QLinearGradient g(0, -top, 0, kWindowHeaderHeight - top);
    g.setColorAt(0, pal.winHeadTop);
    g.setColorAt(1, pal.winHeadBottom);
    p.fillRect(QRectF(0, -top, width, kWindowHeaderHeight), g);
}

}  // namespace brisk::art
