// Draws the default skin (dark) or its light variant into a folder:
//   brisk-make-skin OUTPUT_FOLDER default|light
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "skin/skin_metrics.h"
#include "tools/skin_art.h"

using namespace brisk;
using namespace brisk::art;

namespace {

// Collects every file of one run under a single folder and remembers whether any write failed.
// Once a write fails, later png and text calls return at once, so only the first unwritable path
// is reported, and main turns ok() into the exit status.
class Writer {
public:
    explicit Writer(QString folder) : folder_(std::move(folder)) {}

    // Saves under folder_/name. A save that QImage reports as failed clears ok_ through fail.
    void png(const QString& name, const QImage& img) {
        if (!ok_) {
            return;
        }
        const QString path = folder_ + "/" + name;
        if (!img.save(path, "PNG")) {
            fail(path);
        }
    }

    // Opens with Truncate so a rerun replaces an older file. A failed open, a write shorter than
    // the bytes given or a failed flush all count as failure.
    void text(const QString& name, const QByteArray& bytes) {
        if (!ok_) {
            return;
        }
        const QString path = folder_ + "/" + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() ||
            !f.flush()) {
            fail(path);
        }
    }

    bool ok() const { return ok_; }

private:
    // Clearing ok_ both stops all later writes and makes main return 1.
    void fail(const QString& path) {
        std::fprintf(stderr, "brisk-make-skin: cannot write %s\n", qPrintable(path));
        ok_ = false;
    }

    QString folder_;
    bool ok_ = true;
};

// A painter ready for drawing on an image.
class Painter : public QPainter {
public:
    // Hands itself to prepare before any drawing, so every image painted through this class gets
    // the same setup from the art helpers.
    explicit Painter(QImage* img) : QPainter(img) { prepare(*this); }
};

// Short form used to build numbered file names: "bset" + n(2) + ".png" gives "bset2.png".
QString n(int v) {
    return QString::number(v);
}

// --- Sliders ---------------------------------------------------------------------------------

// A groove: a shadow line below, then the channel itself.
void paintGroove(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom,
                 const QColor& low) {
    // Half the shorter side makes the ends fully round: a groove 6 high gets radius 3.
    const double radius = std::min(r.width(), r.height()) / 2;
    QPainterPath shape;
    shape.addRoundedRect(r, radius, radius);
    // The shadow is the same shape moved one pixel down and filled first. The channel painted over
    // it covers all of it except a 1 px rim along the bottom edge.
    p.fillPath(shape.translated(0, 1), low);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(shape, g);
}

// paintGroove turned on its side for vertical sliders: the shadow moves one pixel right and the
// gradient runs left to right.
void paintVerticalGroove(QPainter& p, const QRectF& r, const QColor& left, const QColor& right,
                         const QColor& low) {
    const double radius = std::min(r.width(), r.height()) / 2;
    QPainterPath shape;
    shape.addRoundedRect(r, radius, radius);
    p.fillPath(shape.translated(1, 0), low);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, left);
    g.setColorAt(1, right);
    p.fillPath(shape, g);
}

// Mixes the groove colour with black, with weight 0.25 for dark palettes and 0.12 for light ones.
// The result is the top stop of a gradient whose bottom stop is pal.groove itself.
QColor grooveTop(const Palette& pal) {
    return mix(pal.groove, Qt::black, pal.dark ? 0.25 : 0.12);
}

// Played part and unplayed track, end caps and a spare knob.
void seekBar(Writer& out, const Palette& pal, int f, PixelSize size, const QColor& ground) {
    const int h = size.height;
    // Centres a 6 px groove: with a height of 16, top is 5, so the groove covers rows 5 to 11.
    const double top = (h - 6) / 2.0;
    const QColor playedTop = pal.accentLight;
    const QColor playedBottom = pal.accent;
    // Each piece is a w-wide window onto a longer groove running from `from` to `to`. Coordinates
    // outside the image push the rounded ends out of view. piece(5, 0.5, 30) keeps only a left
    // rounded end, piece(5, -25, 4.5) only a right one, and the 8-wide pieces from -20 to 28 show
    // straight channel alone.
    auto piece = [&](int w, double from, double to, bool played) {
        QImage img = canvas(w, h, ground);
        Painter p(&img);
        if (played) {
            paintGroove(p, QRectF(from, top, to - from, 6), playedTop, playedBottom,
                        withAlpha(pal.accent, 70));
        } else {
            paintGroove(p, QRectF(from, top, to - from, 6), grooveTop(pal), pal.groove,
                        pal.grooveLow);
        }
        return img;
    };
    // f is put into every name, so the same drawing yields a separate file set for each bar
    // number. The letters a to e separate the pieces of one bar.
    out.png("timg" + n(f) + "a.png", piece(5, 0.5, 30, true));
    out.png("timg" + n(f) + "b.png", piece(5, -25, 4.5, false));
    out.png("timg" + n(f) + "c.png", piece(8, -20, 28, false));
    out.png("timg" + n(f) + "d.png", piece(8, -20, 28, true));
    // The knob is a square as wide as the bar is high.
    QImage knob = canvas(h, h, ground);
    {
        Painter p(&knob);
        const QPointF c(h / 2.0, h / 2.0);
        // The highlight centre sits 1.5 left of and 2 above the middle, so the white falls toward
        // the top left. The radius reaches the edge.
        QRadialGradient g(c - QPointF(1.5, 2), h / 2.0);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, pal.knob);
        p.setPen(QPen(pal.knobRing, 1));
        p.setBrush(g);
        // A radius one pixel under half keeps the 1 px ring inside the image.
        p.drawEllipse(c, h / 2.0 - 1, h / 2.0 - 1);
        p.setPen(Qt::NoPen);
        p.setBrush(pal.accent);
        p.drawEllipse(c, 2, 2);
    }
    out.png("timg" + n(f) + "e.png", knob);
}

// A slider knob: light with an accent mark, or all accent while hovered.
void paintKnob(QPainter& p, const QRectF& r, const Palette& pal, bool hot, bool vertical) {
    // Dividing by 2.6 instead of 2 leaves the corners less than fully round: an 8-wide knob gets a
    // radius of about 3.1.
    const double radius = std::min(r.width(), r.height()) / 2.6;
    QPainterPath shape;
    shape.addRoundedRect(r, radius, radius);
    if (hot) {
        // The halo is one pixel larger on every side and filled before the knob, so only a 1 px
        // translucent fringe stays visible.
        QPainterPath halo;
        halo.addRoundedRect(r.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
        p.fillPath(halo, withAlpha(pal.accent, 90));
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, hot ? pal.accentLight : Qt::white);
    g.setColorAt(1, hot ? pal.accent : mix(pal.knob, pal.textDim, 0.25));
    p.fillPath(shape, g);
    p.strokePath(shape, QPen(hot ? pal.accentDark : pal.knobRing, 1));
    const QPointF c = r.center();
    const QColor mark = hot ? QColor(Qt::white) : pal.accent;
    // The mark crosses the slider's direction. For the 9-wide horizontal knob, the centre x is
    // 4.5, so the 1 px bar starts at 4.0 and fills pixel column 4 exactly.
    if (vertical) {
        p.fillRect(QRectF(c.x() - 3, c.y() - 0.5, 6, 1), mark);
    } else {
        p.fillRect(QRectF(c.x() - 0.5, c.y() - 2, 1, 4), mark);
    }
}

void thumbBar(Writer& out, const Palette& pal, int f, PixelSize size, const QColor& ground) {
    const int h = size.height;
    // Same windowing as seekBar's pieces, but with a 4 px groove: a height of 12 gives top 4.
    const double top = (h - 4) / 2.0;
    auto piece = [&](int w, double from, double to) {
        QImage img = canvas(w, h, ground);
        Painter p(&img);
        paintGroove(p, QRectF(from, top, to - from, 4), grooveTop(pal), pal.groove, pal.grooveLow);
        return img;
    };
    out.png("timg" + n(f) + "a.png", piece(4, 0.5, 30));
    out.png("timg" + n(f) + "b.png", piece(4, -26, 3.5));
    out.png("timg" + n(f) + "c.png", piece(8, -20, 28));
    // The knob is drawn twice, plain into d and hovered into e. The half-pixel inset lets the 1 px
    // outline fall on whole pixels.
    for (bool hot : {false, true}) {
        QImage img = canvas(9, h, ground);
        Painter p(&img);
        paintKnob(p, QRectF(0.5, 0.5, 8, h - 1.5), pal, hot, false);
        p.end();
        out.png("timg" + n(f) + (hot ? "e.png" : "d.png"), img);
    }
}

// Vertical twin of thumbBar: the width comes from size and the pieces are cut along the height, so
// the caps are 5 high and the knob 9 high.
void bandBar(Writer& out, const Palette& pal, int f, PixelSize size, const QColor& ground) {
    const int w = size.width;
    // Centres a 4 px groove across the width: a width of 12 gives left 4.
    const double left = (w - 4) / 2.0;
    auto piece = [&](int h, double from, double to) {
        QImage img = canvas(w, h, ground);
        Painter p(&img);
        paintVerticalGroove(p, QRectF(left, from, 4, to - from), grooveTop(pal), pal.groove,
                            pal.grooveLow);
        return img;
    };
    out.png("timg" + n(f) + "a.png", piece(5, 0.5, 30));
    out.png("timg" + n(f) + "b.png", piece(5, -26, 4.5));
    out.png("timg" + n(f) + "c.png", piece(8, -20, 28));
    for (bool hot : {false, true}) {
        QImage img = canvas(w, 9, ground);
        Painter p(&img);
        paintKnob(p, QRectF(0.5, 0.5, w - 1, 7.5), pal, hot, true);
        p.end();
        out.png("timg" + n(f) + (hot ? "e.png" : "d.png"), img);
    }
}

// --- Main window -----------------------------------------------------------------------------

void mainWindow(Writer& out, const Palette& pal) {
    {
        QImage img = canvas(64, kHeaderHeight, pal.body);
        Painter p(&img);
        paintHeaderBand(p, pal, 64, 0);
        p.end();
        out.png("bg1.png", img);
    }
    {
        // Transport band; a soft shade along the foot.
        QImage img = canvas(64, 60, pal.body);
        Painter p(&img);
        // The gradient covers only rows 51 to 60, so the band keeps the plain body colour and
        // darkens toward rimLow just along its foot.
        QLinearGradient g(0, 51, 0, 60);
        g.setColorAt(0, pal.body);
        g.setColorAt(1, pal.rimLow);
        p.fillRect(QRectF(0, 51, 64, 9), g);
        p.end();
        out.png("bg2.png", img);
    }
    out.png("bg3.png", canvas(64, 64, pal.body));

    // A two-pixel strip whose row 1 (horizontal) or column 1 (vertical) is painted in second.
    // Index 0 is left to the canvas made with first.
    auto lines = [](int w, int h, bool horizontal, const QColor& first, const QColor& second) {
        QImage img = canvas(w, h, first);
        Painter p(&img);
        p.fillRect(horizontal ? QRect(0, 1, w, 1) : QRect(1, 0, 1, h), second);
        return img;
    };
    out.png("e3.png", lines(64, 2, true, pal.rimOuter, pal.headHi));
    out.png("e4.png", lines(2, 64, false, pal.rimOuter, pal.rimInner));
    out.png("e5.png", lines(64, 2, true, pal.rimLow, pal.rimOuter));
    out.png("e6.png", lines(2, 64, false, pal.rimInner, pal.rimOuter));
    // The 19-wide rounded rectangles lie mostly outside the 8×8 image, so only one corner falls
    // inside: bottom-left for e1, bottom-right for e2. The face is inset one more pixel with
    // radius 4, leaving rimInner as a 1 px ring between rimOuter and body.
    for (bool right : {false, true}) {
        QImage img = canvas(8, 8, pal.rimOuter);
        Painter p(&img);
        QPainterPath inner;
        inner.addRoundedRect(right ? QRectF(-12, -12, 19, 19) : QRectF(1, -12, 19, 19), 5, 5);
        p.fillPath(inner, pal.rimInner);
        QPainterPath face;
        face.addRoundedRect(right ? QRectF(-13, -13, 19, 19) : QRectF(2, -13, 19, 19), 4, 4);
        p.fillPath(face, pal.body);
        // A rimLow line on row 6 spanning just the face: from x 2 on the left corner, and up to x
        // 6, where the shifted face ends, on the right.
        p.fillRect(right ? QRectF(0, 6, 6, 1) : QRectF(2, 6, 6, 1), pal.rimLow);
        p.end();
        out.png(right ? "e2.png" : "e1.png", img);
    }
}

// One middle piece and one pair of rounded ends are drawn once and saved under the names of all
// four bars.
void panelBars(Writer& out, const Palette& pal) {
    const int h = kPanelBarHeight;
    QImage middle = canvas(32, h, pal.body);
    {
        Painter p(&middle);
        paintBarBand(p, pal, 32, h);
    }
    // The clip is a 26-wide rounded rectangle. For the right end it starts at -20, so its rounded
    // right side lands inside the 6-wide image. The band is painted only inside the clip, and the
    // corners outside keep what the canvas was made with.
    auto end = [&](bool right) {
        QImage img = canvas(6, h, pal.body);
        Painter p(&img);
        QPainterPath shape;
        shape.addRoundedRect(right ? QRectF(-20, 0, 26, h) : QRectF(0, 0, 26, h), 4, 4);
        p.setClipPath(shape);
        paintBarBand(p, pal, 6, h);
        return img;
    };
    // Each row lists the middle, left-end and right-end file names of one bar.
    const char* bars[][3] = {{"bg11", "xtr4", "xtr5"},
                             {"bg12", "xtr6", "xtr7"},
                             {"bg13", "xtr8", "xtr9"},
                             {"bg14", "xtr11", "xtr12"}};
    for (const auto& bar : bars) {
        out.png(QString(bar[0]) + ".png", middle);
        out.png(QString(bar[1]) + ".png", end(false));
        out.png(QString(bar[2]) + ".png", end(true));
    }
}

// The mark and the product's name on black, shown while nothing plays.
QImage backdrop(const Palette& pal) {
    QImage img = canvas(240, 120, Qt::black);
    Painter p(&img);
    const QRectF mark(30, 40, 40, 40);
    // The halo is centred on the mark and fades from translucent accent to fully transparent
    // accent over a radius of 34.
    QRadialGradient halo(mark.center(), 34);
    halo.setColorAt(0, withAlpha(pal.accent, 50));
    halo.setColorAt(1, withAlpha(pal.accent, 0));
    p.fillRect(img.rect(), halo);
    // The mark is drawn at 80% opacity. Opacity goes back to 1 before the text so the words stay
    // solid.
    p.setOpacity(0.8);
    drawMark(p, mark, pal, 0, 0.35);
    p.setOpacity(1);
    QFont bold = uiFont(20, true);
    QFont light = uiFont(20, false);
    p.setFont(bold);
    p.setPen(QColor(0xB8, 0xC0, 0xCA));
    const QString first = QStringLiteral("Brisk");
    p.drawText(QPointF(80, 67), first);
    // The advance of "Brisk " includes the trailing space in the bold font, so "Player" starts one
    // space after the bold word, on the same baseline 67, in the lighter font and colour.
    const double w = QFontMetricsF(bold).horizontalAdvance(first + " ");
    p.setFont(light);
    p.setPen(QColor(0x6E, 0x78, 0x84));
    p.drawText(QPointF(80 + w, 67), QStringLiteral("Player"));
    return img;
}

// --- Secondary windows -----------------------------------------------------------------------

QImage window(const Palette& pal, int w, int h) {
    QImage img = canvas(w, h, pal.winBody);
    Painter p(&img);
    paintWindowHeader(p, pal, w, 0);
    // The divider sits on the first row below the header, mixed halfway between the header's
    // bottom and the window line colours.
    p.fillRect(QRectF(0, kWindowHeaderHeight, w, 1), mix(pal.winHeadBottom, pal.winLine, 0.5));
    p.fillRect(QRectF(1, 1, w - 2, 1), mix(pal.accent, pal.winHeadTop, 0.15));
    // The highlight has alpha 60 on dark palettes and is opaque on light ones.
    p.setPen(QPen(withAlpha(pal.winHi, pal.dark ? 60 : 255), 1));
    p.setBrush(Qt::NoBrush);
    // With a 1 px pen, the .5 coordinates fill exactly column 1 and the row just under the header
    // divider.
    p.drawLine(QPointF(1.5, 2), QPointF(1.5, h - 1.5));
    p.drawLine(QPointF(1.5, kWindowHeaderHeight + 1.5),
               QPointF(w - 1.5, kWindowHeaderHeight + 1.5));
    p.setPen(QPen(pal.winLine, 1));
    // The 0.5 offsets put the 1 px border exactly on the outermost pixels.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return img;
}

QImage panel(const Palette& pal, int w, int h) {
    QImage img = canvas(w, h, pal.panelFill);
    Painter p(&img);
    p.setPen(QPen(mix(pal.panelFill, pal.winLine, 0.6), 1));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setPen(QPen(withAlpha(pal.winHi, pal.dark ? 40 : 255), 1));
    // The highlight runs along the row just inside the bottom border.
    p.drawLine(QPointF(1.5, h - 1.5), QPointF(w - 1.5, h - 1.5));
    return img;
}

// A window going down to the notification area.
QImage trayPicture(const Palette& pal) {
    QImage img = canvas(64, 64, pal.winBody);
    Painter p(&img);
    const QColor outline = mix(pal.textDim, pal.winBody, 0.2);
    QPainterPath win;
    win.addRoundedRect(QRectF(4.5, 6.5, 36, 27), 3, 3);
    p.fillPath(win, pal.dark ? pal.chipBottom : Qt::white);
    // The title strip is the window shape clipped to its top 7 rows, so the accent keeps the
    // rounded top corners. The clip is restored before the outline is stroked so the whole outline
    // is drawn.
    p.save();
    p.setClipRect(QRectF(4, 6, 37, 7));
    p.fillPath(win, pal.accent);
    p.restore();
    p.strokePath(win, QPen(outline, 1));
    // Three text lines narrowing by 6 each time: widths 22, 16 and 10 at y 17.5, 22 and 26.5.
    for (int i = 0; i < 3; ++i) {
        p.fillRect(QRectF(9, 17.5 + 4.5 * i, 22 - 6 * i, 1.6), withAlpha(pal.textDim, 150));
    }
    QPainterPath arrow;
    // The curve leaves from under the window and bends right. The triangular head points right at
    // (37, 51), just short of the tray at x 40.5.
    arrow.moveTo(20, 38);
    arrow.cubicTo(20, 46, 25, 51, 31, 51);
    QPen arrowPen(pal.accent, 2.2);
    arrowPen.setCapStyle(Qt::RoundCap);
    p.strokePath(arrow, arrowPen);
    QPainterPath head;
    head.moveTo(37, 51);
    head.lineTo(31, 46.5);
    head.lineTo(31, 55.5);
    head.closeSubpath();
    p.fillPath(head, pal.accent);
    QPainterPath tray;
    tray.addRoundedRect(QRectF(40.5, 44.5, 20, 13), 3, 3);
    p.fillPath(tray, pal.dark ? pal.chipBottom : Qt::white);
    p.strokePath(tray, QPen(outline, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(pal.accentLight);
    p.drawEllipse(QPointF(50.5, 51), 3, 3);
    return img;
}

// Four-pointed sparkle.
void sparkle(QPainter& p, const QPointF& c, double r, const QColor& ink) {
    // Each quadratic curve uses the centre as its control point, so the four sides bow inward
    // between the points at distance r.
    QPainterPath s;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c, QPointF(c.x() + r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() + r));
    s.quadTo(c, QPointF(c.x() - r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() - r));
    p.fillPath(s, ink);
}

QImage wizardPicture(const Palette& pal) {
    QImage img = canvas(96, 96, pal.winBody);
    Painter p(&img);
    QRadialGradient halo(QPointF(44, 52), 44);
    halo.setColorAt(0, withAlpha(pal.accent, 60));
    halo.setColorAt(1, withAlpha(pal.accent, 0));
    p.fillRect(img.rect(), halo);
    drawMark(p, QRectF(18, 26, 52, 52), pal);
    // Three sparkles with radii 9, 5 and 4, each smaller one mixed further toward the window body.
    sparkle(p, QPointF(76, 18), 9, pal.accentLight);
    sparkle(p, QPointF(86, 36), 5, mix(pal.accentLight, pal.winBody, 0.3));
    sparkle(p, QPointF(62, 10), 4, mix(pal.accentLight, pal.winBody, 0.45));
    return img;
}

void secondaryWindows(Writer& out, const Palette& pal) {
    out.png("bg4.png", window(pal, 320, 210));
    out.png("cbg1.png", panel(pal, 304, 145));
    out.png("cbg2.png", panel(pal, 304, 145));
    out.png("bg5.png", window(pal, 400, 300));
    out.png("bg6.png", window(pal, 293, 158));
    out.png("xtr2.png", trayPicture(pal));
    out.png("bg7.png", window(pal, 260, 120));
    // lr0 to lr5 each show five stars, with i of them drawn in the accent colour.
    for (int i = 0; i <= 5; ++i) {
        QImage img = canvas(100, 20, pal.winBody);
        Painter p(&img);
        drawStars(p, QRectF(1, 1, 98, 18), 5, i, pal.accent, mix(pal.winBody, pal.textDim, 0.7));
        p.end();
        out.png("lr" + n(i) + ".png", img);
    }
    out.png("bg8.png", window(pal, 375, 185));
    out.png("xtr3.png", wizardPicture(pal));
    out.png("bg9.png", window(pal, 320, 150));
    out.png("bg10.png", window(pal, 240, 80));
}

// --- Playlist and library --------------------------------------------------------------------

void playlistPieces(Writer& out, const Palette& pal) {
    // Suffixes e, o and s name the even, odd and selected rows. The selected row uses its icon
    // colour for lit stars too.
    const struct {
        const char* kind;
        QColor fill;
        QColor icon;
        QColor on;
    } rows[] = {{"e", pal.rowEven, pal.rowIcon, pal.accent},
                {"o", pal.rowOdd, pal.rowIcon, pal.accent},
                {"s", pal.rowSel, pal.rowSelIcon, pal.rowSelIcon}};
    // The array order fixes the file numbers: Play is plb1, Cross plb2, Plus plb3 and SmallInfo
    // plb4.
    const Glyph icons[] = {Glyph::Play, Glyph::Cross, Glyph::Plus, Glyph::SmallInfo};
    for (const auto& row : rows) {
        for (int i = 0; i < 4; ++i) {
            const PixelSize s = kPlaylistIconSize;
            QImage img = canvas(s.width, s.height, row.fill);
            Painter p(&img);
            // Play and SmallInfo fill the whole cell; Cross and Plus are inset half a pixel on
            // every side.
            const double inset = icons[i] == Glyph::Play || icons[i] == Glyph::SmallInfo ? 0 : 0.5;
            drawGlyph(p, icons[i], QRectF(inset, inset, s.width - 2 * inset, s.height - 2 * inset),
                      row.icon, row.fill, 1.4);
            p.end();
            out.png("plb" + n(i + 1) + row.kind + ".png", img);
        }
        for (int i = 0; i <= 5; ++i) {
            const PixelSize s = kPlaylistRatingSize;
            QImage img = canvas(s.width, s.height, row.fill);
            Painter p(&img);
            // Unlit stars take a colour mixed between the row fill and the icon colour, so they
            // stay faint against the row.
            drawStars(p, QRectF(0.5, 0, s.width - 1, s.height), 5, i, row.on,
                      mix(row.fill, row.icon, 0.65));
            p.end();
            out.png("pr" + n(i) + row.kind + ".png", img);
        }
    }
}

void libraryPieces(Writer& out, const Palette& pal) {
    // Normal and selected tiles: the icons and stars sit on the tile's own fill.
    const struct {
        const char* look;
        QColor fill;
        QColor icon;
        QColor on;
    } looks[] = {{"u", pal.libFill, mix(pal.libFill, pal.libText, 0.75), pal.accent},
                 {"d", pal.libFill2, pal.libText3, pal.libText3}};
    const Glyph icons[] = {Glyph::Play, Glyph::Cross, Glyph::SmallInfo};
    for (const auto& look : looks) {
        for (int i = 0; i < 3; ++i) {
            const PixelSize s = kLibraryIconSize;
            QImage img = canvas(s.width, s.height, look.fill);
            Painter p(&img);
            // Cross is inset a full pixel, the other two glyphs half a pixel.
            const double inset = icons[i] == Glyph::Cross ? 1.0 : 0.5;
            drawGlyph(p, icons[i], QRectF(inset, inset, s.width - 2 * inset, s.height - 2 * inset),
                      look.icon, look.fill, 1.4);
            p.end();
            out.png("mlb" + n(i + 1) + look.look + ".png", img);
        }
        for (int i = 0; i <= 5; ++i) {
            const PixelSize s = kLibraryRatingSize;
            QImage img = canvas(s.width, s.height, look.fill);
            Painter p(&img);
            drawStars(p, QRectF(0.5, 0, s.width - 1, s.height), 5, i, look.on,
                      mix(look.fill, look.icon, 0.55));
            p.end();
            out.png("mr" + n(i) + look.look + ".png", img);
        }
    }
    {
        // The group header's mark: a small accent badge with a note, beside the header text.
        const PixelSize s = kLibraryHeaderMarkSize;
        QImage img = canvas(s.width, s.height, pal.libBg);
        Painter p(&img);
        QPainterPath badge;
        badge.addRoundedRect(QRectF(0.5, 0.5, s.width - 1, s.height - 1), 3.5, 3.5);
        p.fillPath(badge, pal.accent);
        drawGlyph(p, Glyph::Notes, QRectF(2.5, 2.5, s.width - 5, s.height - 5),
                  pal.dark ? pal.libBg : QColor(Qt::white), pal.accent, 1.0);
        p.end();
        out.png("xtr10.png", img);
    }
    {
        // The overlay's picture, left of the word drawn beside it: a ring of fading dots.
        const PixelSize s = kLibraryLoadingSize;
        QImage img = canvas(s.width, s.height, pal.libBg);
        Painter p(&img);
        p.setPen(Qt::NoPen);
        const QPointF centre(s.width / 2.0, s.height / 2.0);
        // Eight dots 45° apart on a radius of 11. Alpha falls from 255 to 255 − 26·7 = 73 and the
        // radius from 2.6 to 1.55. The minus on sin turns the order counter-clockwise on screen,
        // since y grows downward.
        for (int i = 0; i < 8; ++i) {
            const double angle = i * 3.14159265358979 / 4;
            p.setBrush(withAlpha(pal.accent, 255 - 26 * i));
            p.drawEllipse(centre + QPointF(11 * std::cos(angle), -11 * std::sin(angle)),
                          2.6 - 0.15 * i, 2.6 - 0.15 * i);
        }
        p.end();
        out.png("loading.png", img);
    }
}

// A picture frame cracked in two, on black.
QImage brokenPicture() {
    QImage img = canvas(160, 120, Qt::black);
    Painter p(&img);
    const QColor line(0x70, 0x79, 0x84);
    const QColor hill(0x3C, 0x43, 0x4C);
    auto picture = [&](QPainter& q) {
        QPainterPath frame;
        frame.addRoundedRect(QRectF(44, 20, 72, 54), 5, 5);
        q.fillPath(frame, QColor(0x17, 0x1A, 0x1E));
        QPainterPath hills;
        hills.moveTo(48, 70);
        hills.lineTo(66, 48);
        hills.lineTo(78, 60);
        hills.lineTo(90, 44);
        hills.lineTo(112, 70);
        hills.closeSubpath();
        q.fillPath(hills, hill);
        q.setPen(Qt::NoPen);
        q.setBrush(line);
        q.drawEllipse(QPointF(99, 33), 5, 5);
        q.strokePath(frame, QPen(line, 2));
    };
    // The crack runs from y 10 to 84. Closing it toward x 0 and x 160 gives two regions that split
    // the frame's area along the crack.
    QPainterPath crack;
    crack.moveTo(84, 10);
    crack.lineTo(78, 32);
    crack.lineTo(88, 44);
    crack.lineTo(76, 58);
    crack.lineTo(83, 84);
    QPainterPath left = crack;
    left.lineTo(0, 84);
    left.lineTo(0, 10);
    left.closeSubpath();
    QPainterPath right = crack;
    right.lineTo(160, 84);
    right.lineTo(160, 10);
    right.closeSubpath();
    // Each half turns 3° about (80, 47) and shifts 3 px outward and 1 px vertically: the left half
    // moves left and down, the right half right and up. The clip is set after the transform, so it
    // moves with its half and a gap opens along the crack.
    for (int side = 0; side < 2; ++side) {
        p.save();
        const double sign = side == 0 ? -1 : 1;
        p.translate(80, 47);
        p.rotate(sign * 3);
        p.translate(-80 + sign * 3, -47 + sign * -1);
        p.setClipPath(side == 0 ? left : right);
        picture(p);
        p.restore();
    }
    drawLabel(p, QRectF(0, 88, 160, 20), QStringLiteral("Cannot show picture"),
              QColor(0x8A, 0x94, 0xA0), 11, false);
    return img;
}

// --- Colours ---------------------------------------------------------------------------------

QByteArray colourFile(const Palette& pal) {
    // On dark palettes the info title uses the light accent, on light palettes the accent ink
    // colour.
    const QColor accentText = pal.dark ? pal.accentLight : pal.accentInk;
    const std::pair<const char*, QColor> keys[] = {
        {"pltext", pal.text},      {"adjtext", pal.text},     {"minfotitle", accentText},
        {"minfotext", pal.text},   {"ttext", pal.text},       {"fntext", pal.text},
        {"ptext", pal.text},       {"stext", pal.textDim},    {"ctext", pal.text},
        {"pletext", pal.rowText},  {"plotext", pal.rowText},  {"plstext", pal.rowSelText},
        {"plefill", pal.rowEven},  {"plofill", pal.rowOdd},   {"plsfill", pal.rowSel},
        {"mifill", pal.infoFill},  {"mitext", pal.text},      {"p1text", pal.text},
        {"p2text", pal.text},      {"p3text", pal.text},      {"p4text", pal.text},
        {"p5text", pal.text},      {"mlbg", pal.libBg},       {"mlfill", pal.libFill},
        {"mltext", pal.libText},   {"mltext2", pal.libText2}, {"mltext3", pal.libText3},
        {"mlfill2", pal.libFill2},
    };
    // The file uses CRLF line ends throughout, starting with the section line.
    QByteArray text = "[skin]\r\n";
    for (const auto& [key, colour] : keys) {
        text += key;
        text += '=';
        // name() gives "#rrggbb". Dropping the '#' and upper-casing turns QColor(0x1b, 0x4f, 0xa8)
        // into "1B4FA8".
        text += colour.name(QColor::HexRgb).mid(1).toUpper().toLatin1();
        text += "\r\n";
    }
    return text;
}

void makeSkin(Writer& out, const Palette& pal) {
    // One button strip per entry of kButtonSizes, numbered from bset0.
    for (int i = 0; i < static_cast<int>(kButtonSizes.size()); ++i) {
        out.png("bset" + n(i) + ".png", buttonStrip(i, pal));
    }
    seekBar(out, pal, 0, kSeekBarSize, pal.body);
    // The full-screen bar lies over video: dark in both variants.
    Palette night = darkPalette();
    // The full-screen bars use the dark palette whatever variant was asked for, with their own
    // groove colours.
    night.groove = QColor(0x34, 0x39, 0x40);
    night.grooveLow = QColor(0x17, 0x19, 0x1C);
    // Bars 16 and 17 are drawn on the overlay colour, not the window body.
    seekBar(out, night, 16, kFullSeekBarSize, night.overlay);
    thumbBar(out, pal, 1, kVolumeBarSize, pal.body);
    thumbBar(out, night, 17, kVolumeBarSize, night.overlay);
    thumbBar(out, pal, 3, kColourBarSize, pal.panelFill);
    bandBar(out, pal, 2, kBandSize, pal.panelFill);
    mainWindow(out, pal);
    panelBars(out, pal);
    out.png("xtr1.png", backdrop(pal));
    secondaryWindows(out, pal);
    playlistPieces(out, pal);
    libraryPieces(out, pal);
    out.png("ierr.png", brokenPicture());
    out.text("data.INI", colourFile(pal));
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly two arguments are accepted, and the variant must be spelled exactly "default" or
    // "light"; anything else gives status 2.
    if (argc != 3 || (std::strcmp(argv[2], "default") != 0 && std::strcmp(argv[2], "light") != 0)) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER default|light\n", argv[0]);
        return 2;
    }
    // Text needs an application; no display is needed for drawing on images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name, so no later argument is taken as a Qt option. appArgc lives
    // as long as app, which QGuiApplication needs.
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists, so files are written over an earlier
    // run's.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "brisk-make-skin: cannot create %s\n", argv[1]);
        return 1;
    }
    Writer out(folder);
    // argv[2] was already checked, so anything other than "light" here is "default", the dark
    // palette.
    makeSkin(out, std::strcmp(argv[2], "light") == 0 ? lightPalette() : darkPalette());
    // Status 1 if any file failed, 0 when all were written.
    return out.ok() ? 0 : 1;
}
