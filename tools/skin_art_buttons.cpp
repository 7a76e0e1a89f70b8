// The 74 button strips of the default skin.
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "skin/skin_metrics.h"
#include "tools/skin_art.h"

namespace brisk::art {

namespace {

// Each style selects one painting method in Frame::paint, which draws the style's shape and glyph
// over the ground.
enum class Style {
    Round,    // title bar: a round key shows on hover
    Logo,     // the product mark
    Tool,     // transport row
    Primary,  // play and pause
    Key,      // small square icon keys
    Tab,      // view tabs
    BarText,  // sort and aspect keys on the panel bars
    Chip,     // push buttons of the secondary windows
    Lamp,     // an on/off chip whose lamp is lit while it is not latched
    Overlay,  // full-screen bar over video
    // Play and pause on the full-screen bar: an accent-filled disc with a 20 px glyph, where plain
    // Overlay buttons get a tinted disc and a 16 px glyph.
    OverlayPrimary,
};

// What a button sits on; it must match the piece behind it.
enum class Ground { Header, Body, Bar, Panel, WinHeader, WinBody, Overlay };

// A close key's top within its window's header.
constexpr double kWindowCloseTop = 3;

// One button's recipe. `text` is UTF-8 and goes through QString::fromUtf8; it stays nullptr for
// the glyph-only styles. `latched` matters only in the pressed frame, through glyph().
struct Art {
    Style style;
    Ground ground;
    Glyph glyph = Glyph::None;
    const char* text = nullptr;
    bool danger = false;          // hover turns red (close keys)
    Glyph latched = Glyph::None;  // glyph of the pressed look, when it differs
};

// Indexed by button number, the same index buttonStrip uses for kButtonSizes, so the entry order
// fixes which art each number gets. Repeated entries, such as the close keys, the Yes/No pairs and
// the two Rating keys, give distinct numbers identical strips.
const std::array<Art, 74> kArt{{
    {Style::Round, Ground::Header, Glyph::Minimise},
    {Style::Round, Ground::Header, Glyph::Expand},
    {Style::Round, Ground::Header, Glyph::Close, nullptr, true},
    {Style::Logo, Ground::Header},
    {Style::Tool, Ground::Body, Glyph::Expand},
    {Style::Tool, Ground::Body, Glyph::Equalizer},
    {Style::Tool, Ground::Body, Glyph::Colours},
    {Style::Tool, Ground::Body, Glyph::Camera},
    {Style::Tool, Ground::Body, Glyph::Previous},
    {Style::Primary, Ground::Body, Glyph::Play},
    {Style::Primary, Ground::Body, Glyph::Pause},
    {Style::Tool, Ground::Body, Glyph::Stop},
    {Style::Tool, Ground::Body, Glyph::Next},
    {Style::Tool, Ground::Body, Glyph::Eject},
    {Style::Tool, Ground::Body, Glyph::Info},
    {Style::Key, Ground::Body, Glyph::Speaker, nullptr, false, Glyph::SpeakerMuted},
    {Style::Round, Ground::Header, Glyph::Menu},
    {Style::Lamp, Ground::Panel, Glyph::None, "Link"},
    {Style::Chip, Ground::Panel, Glyph::None, "Reset"},
    {Style::Tab, Ground::Body, Glyph::List, "Playlist"},
    {Style::Tab, Ground::Body, Glyph::Notes, "Library"},
    {Style::BarText, Ground::Bar, Glyph::None, "Genre"},
    {Style::BarText, Ground::Bar, Glyph::None, "Album"},
    {Style::BarText, Ground::Bar, Glyph::None, "Artist"},
    {Style::BarText, Ground::Bar, Glyph::None, "Year"},
    {Style::BarText, Ground::Bar, Glyph::None, "Title"},
    {Style::BarText, Ground::Bar, Glyph::None, "Time"},
    {Style::Key, Ground::Body, Glyph::BookmarkAdd},
    {Style::Key, Ground::Body, Glyph::BookmarkClear},
    {Style::Key, Ground::WinHeader, Glyph::Close, nullptr, true},
    {Style::BarText, Ground::Bar, Glyph::None, "Year"},
    {Style::BarText, Ground::Bar, Glyph::None, "Genre"},
    {Style::BarText, Ground::Bar, Glyph::None, "Album"},
    {Style::BarText, Ground::Bar, Glyph::None, "Title"},
    {Style::BarText, Ground::Bar, Glyph::None, "Time"},
    {Style::BarText, Ground::Bar, Glyph::None, "Artist"},
    {Style::Tab, Ground::Body, Glyph::Screen, "Video"},
    {Style::BarText, Ground::Bar, Glyph::None, "Auto"},
    {Style::BarText, Ground::Bar, Glyph::None, "4:3"},
    {Style::BarText, Ground::Bar, Glyph::None, "16:9"},
    {Style::BarText, Ground::Bar, Glyph::None, "2.35"},
    {Style::BarText, Ground::Bar, Glyph::None, "OSD"},
    {Style::Key, Ground::Bar, Glyph::Dot},
    {Style::Key, Ground::Bar, Glyph::Import},
    {Style::Key, Ground::WinHeader, Glyph::Close, nullptr, true},
    {Style::Chip, Ground::WinBody, Glyph::None, "Equalizer"},
    {Style::Chip, Ground::WinBody, Glyph::None, "Video"},
    {Style::Chip, Ground::WinBody, Glyph::None, "Skip"},
    {Style::Chip, Ground::WinBody, Glyph::None, "Next"},
    {Style::Chip, Ground::WinBody, Glyph::None, "Back"},
    {Style::Chip, Ground::WinBody, Glyph::None, "Finish"},
    {Style::Key, Ground::WinHeader, Glyph::Close, nullptr, true},
    {Style::Chip, Ground::WinBody, Glyph::None, "Yes"},
    {Style::Chip, Ground::WinBody, Glyph::None, "No"},
    {Style::Key, Ground::WinHeader, Glyph::Close, nullptr, true},
    {Style::BarText, Ground::Bar, Glyph::Star, "Rating"},
    {Style::BarText, Ground::Bar, Glyph::Star, "Rating"},
    {Style::Overlay, Ground::Overlay, Glyph::Shrink},
    {Style::Overlay, Ground::Overlay, Glyph::Previous},
    {Style::OverlayPrimary, Ground::Overlay, Glyph::Play},
    {Style::OverlayPrimary, Ground::Overlay, Glyph::Pause},
    {Style::Overlay, Ground::Overlay, Glyph::Stop},
    {Style::Overlay, Ground::Overlay, Glyph::Next},
    {Style::Overlay, Ground::Overlay, Glyph::Speaker, nullptr, false, Glyph::SpeakerMuted},
    {Style::Chip, Ground::WinBody, Glyph::None, "Yes"},
    {Style::Chip, Ground::WinBody, Glyph::None, "No"},
    {Style::Chip, Ground::Panel, Glyph::None, "Presets"},
    {Style::Key, Ground::Bar, Glyph::Trash},
    {Style::Tool, Ground::Body, Glyph::Gear},
    {Style::Tab, Ground::Body, Glyph::Globe, "Guide"},
    {Style::Key, Ground::Bar, Glyph::Back},
    {Style::Key, Ground::Bar, Glyph::Forward},
    {Style::Key, Ground::Bar, Glyph::Refresh},
    {Style::Key, Ground::Bar, Glyph::Cross},
}};

// Paints one frame of a strip with its origin at the frame's top-left, in a w x h box. It holds
// references to the painter, palette and art, so it must not outlive the buttonStrip call that
// builds it.
class Frame {
public:
    Frame(QPainter& p, const Palette& pal, const Art& art, double w, double h, Look look)
        : p(p), pal(pal), art(art), w(w), h(h), look(look) {}

    // The ground is painted first because every style then draws its key, halo or disc over it.
    void paint() {
        paintGround();
        switch (art.style) {
            case Style::Round:
                round();
                break;
            case Style::Logo:
                logo();
                break;
            case Style::Tool:
                tool();
                break;
            case Style::Primary:
                primary();
                break;
            case Style::Key:
                key();
                break;
            case Style::Tab:
                tab();
                break;
            case Style::BarText:
                barText();
                break;
            case Style::Chip:
                chip(false);
                break;
            case Style::Lamp:
                // Normal and Pressed are swapped and Hover is kept. A Lamp's resting frames are
                // therefore drawn as the pressed chip with its lamp lit, and its pressed frame as
                // the plain chip with a dark lamp. The swap changes the member `look`, so ink()
                // and the other helpers see the swapped look as well.
                look = look == Look::Pressed  ? Look::Normal
                       : look == Look::Normal ? Look::Pressed
                                              : look;
                chip(true);
                break;
            case Style::Overlay:
                overlay(false);
                break;
            case Style::OverlayPrimary:
                overlay(true);
                break;
        }
    }

private:
    QPainter& p;
    const Palette& pal;
    const Art& art;
    double w, h;
    Look look;

    // For example, the speaker keys show Speaker in their normal and hover frames and SpeakerMuted
    // in their pressed frame.
    Glyph glyph() const {
        return look == Look::Pressed && art.latched != Glyph::None ? art.latched : art.glyph;
    }

    // A single flat colour standing in for the ground piece. Header uses mix of headTop and body
    // at 0.4, while Bar and WinHeader use 0.5 between the ends of their gradients. paintGround
    // uses it as the fill, and keyFill uses it as the cut-out colour when no key is drawn.
    QColor groundColour() const {
        switch (art.ground) {
            case Ground::Header:
                return mix(pal.headTop, pal.body, 0.4);
            case Ground::Body:
                return pal.body;
            case Ground::Bar:
                return mix(pal.barTop, pal.barBottom, 0.5);
            case Ground::Panel:
                return pal.panelFill;
            case Ground::WinHeader:
                return mix(pal.winHeadTop, pal.winHeadBottom, 0.5);
            case Ground::WinBody:
                return pal.winBody;
            case Ground::Overlay:
                return pal.overlay;
        }
        // Reached only if `art.ground` holds a value outside the enumerators.
        return pal.body;
    }

    // Header, Bar and WinHeader call the same band routines the pieces use, so the button blends
    // with the piece behind it. The window header is drawn with top kWindowCloseTop, because the
    // close key sits 3 px down inside its 24 px header. All other grounds are a flat fill.
    void paintGround() {
        switch (art.ground) {
            case Ground::Header:
                paintHeaderBand(p, pal, w, 0);
                break;
            case Ground::Bar:
                paintBarBand(p, pal, w, h);
                break;
            case Ground::WinHeader:
                paintWindowHeader(p, pal, w, kWindowCloseTop);
                break;
            default:
                p.fillRect(QRectF(0, 0, w, h), groundColour());
                break;
        }
    }

    // Ink of glyphs and labels for the look.
    QColor ink() const {
        // Danger keys (the close keys) get white ink over their red hover and pressed fills.
        if (art.danger && look != Look::Normal) {
            return Qt::white;
        }
        switch (look) {
            case Look::Normal:
                return pal.icon;
            case Look::Hover:
                return pal.iconHover;
            case Look::Pressed:
                return pal.accentInk;
        }
        return pal.icon;
    }

    // Fill behind the glyph, for cut-outs.
    QColor keyFill() const {
        // This must equal what keyShape paints behind the glyph, or cut-outs would show as
        // patches. For danger keys it uses the same red base as keyShape, and at rest the bare
        // ground colour.
        if (art.danger && look != Look::Normal) {
            return look == Look::Hover ? pal.danger : pal.dangerDark;
        }
        switch (look) {
            case Look::Normal:
                return groundColour();
            case Look::Hover:
                return pal.hoverFill;
            case Look::Pressed:
                return pal.pressFill;
        }
        return groundColour();
    }

    // The key behind a glyph: none at rest, raised and bright on hover, sunk with an accent
    // ring when pressed.
    void keyShape(const QPainterPath& shape) {
        // At rest no key is drawn; the glyph sits directly on the ground.
        if (look == Look::Normal) {
            return;
        }
        const QRectF b = shape.boundingRect();
        // The gradient runs from the top to the bottom of the shape's bounds, whatever the frame
        // size.
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        QColor ring;
        if (art.danger) {
            const QColor base = look == Look::Hover ? pal.danger : pal.dangerDark;
            // Danger hover lightens the top by 0.12 toward white; at t 0 the pressed top equals
            // the base, so the pressed key is flat red.
            g.setColorAt(0, mix(base, Qt::white, look == Look::Hover ? 0.12 : 0));
            g.setColorAt(1, base);
            ring = mix(base, Qt::black, 0.25);
        } else if (look == Look::Hover) {
            g.setColorAt(0, pal.hoverTop);
            g.setColorAt(1, pal.hoverFill);
            ring = pal.hoverRing;
        } else {
            g.setColorAt(0, pal.pressTop);
            g.setColorAt(1, pal.pressFill);
            // In the pressed look the ring is the accent at alpha 210, not the hover ring.
            ring = withAlpha(pal.accent, 210);
        }
        p.fillPath(shape, g);
        p.strokePath(shape, QPen(ring, 1));
        if (look == Look::Hover && !art.danger) {
            // A lit upper edge.
            p.save();
            // Clipped to the upper half, the outline copy moved 1 px down shows only as a
            // highlight just inside the top edge.
            p.setClipRect(QRectF(b.left(), b.top(), b.width(), b.height() / 2));
            p.strokePath(shape.translated(0, 1),
                         QPen(withAlpha(Qt::white, pal.dark ? 22 : 200), 1));
            p.restore();
        } else if (look == Look::Pressed && !art.danger) {
            // Inset shadow along the top.
            p.save();
            // Clipping to the shape keeps the 1.5 px shadow inside the key, so it reads as an
            // inset.
            p.setClipPath(shape);
            p.strokePath(shape.translated(0, 1),
                         QPen(withAlpha(Qt::black, pal.dark ? 90 : 40), 1.5));
            p.restore();
        }
    }

    // Moves the content 1 px down in the pressed frame. Only logo, tool, primary and overlay use
    // it.
    double pressShift() const { return look == Look::Pressed ? 1 : 0; }

    void round() {
        QPainterPath shape;
        // The circle is inset 2 px from each edge of the frame.
        shape.addEllipse(QPointF(w / 2, h / 2), w / 2 - 2, h / 2 - 2);
        keyShape(shape);
        const double s = 11;
        // An 11 px glyph with weight 1.3 thickens the strokes at this small size.
        drawGlyph(p, glyph(), QRectF((w - s) / 2, (h - s) / 2, s, s), ink(), keyFill(), 1.3);
    }

    void logo() {
        // The logo sits in the window's corner: carry the left edge down its side.
        p.fillRect(QRectF(0, 1, 1, h), pal.rimOuter);
        p.fillRect(QRectF(1, 2, 1, h), pal.rimInner);
        const double s = 25;
        // A 25 px mark, centred across and 4 px from the top (5 px when pressed).
        QRectF box((w - s) / 2, 4 + pressShift(), s, s);
        if (look == Look::Hover) {
            // Three halos, largest first, each with accent alpha 38. Near the mark all three
            // overlap, so the glow is strongest there and fades outward. The corner radius 6 + i
            // grows with each halo.
            for (int i = 3; i >= 1; --i) {
                QPainterPath halo;
                halo.addRoundedRect(box.adjusted(-i, -i, i, i), 6 + i, 6 + i);
                p.fillPath(halo, withAlpha(pal.accent, 38));
            }
        }
        drawMark(p, box, pal, look == Look::Hover ? 1 : 0, look == Look::Pressed ? 1 : 0);
    }

    void tool() {
        QPainterPath shape;
        // Half-pixel offsets put the 1 px outline on pixel centres. With a 40 x 32 frame the key
        // spans x 2.5..37.5 and y 4.5..27.5.
        shape.addRoundedRect(QRectF(2.5, 4.5, w - 5, h - 9), 7, 7);
        keyShape(shape);
        const double s = 18;
        drawGlyph(p, glyph(), QRectF((w - s) / 2, (h - s) / 2 + pressShift(), s, s), ink(),
                  keyFill(), 1.0);
    }

    void key() {
        QPainterPath shape;
        // Inset 0.5 so the 1 px stroke stays crisp and inside the frame.
        shape.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3.5, 3.5);
        keyShape(shape);
        const double s = 11;
        drawGlyph(p, glyph(), QRectF((w - s) / 2, (h - s) / 2, s, s), ink(), keyFill(), 1.3);
    }

    void tab() {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
        // Unlike keyShape, a resting tab is still drawn, with a fill 45% of the way from body to
        // hoverFill and a faint ring.
        if (look == Look::Normal) {
            p.fillPath(shape, mix(pal.body, pal.hoverFill, 0.45));
            p.strokePath(shape, QPen(mix(pal.body, pal.hoverRing, 0.5), 1));
        } else {
            keyShape(shape);
        }
        QColor text = look == Look::Normal ? mix(pal.icon, pal.textDim, 0.35) : ink();
        if (look == Look::Pressed) {
            QPainterPath bar;
            // The pressed tab gets an accent bar 2 px tall, running from y h-3.5 to h-1.5 and
            // inset 8 px at each side.
            bar.addRoundedRect(QRectF(8, h - 3.5, w - 16, 2), 1, 1);
            p.fillPath(bar, pal.accent);
        }
        // The box is raised half a pixel; the glyph is 9 px and the label 10 px bold.
        drawGlyphLabel(p, QRectF(0, -0.5, w, h), art.glyph, 9, QString::fromUtf8(art.text), text,
                       keyFill(), 10, true);
    }

    void barText() {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 3, 3);
        keyShape(shape);
        QColor text = look == Look::Normal ? mix(pal.icon, pal.textDim, 0.3) : ink();
        const QRectF box(0, -0.5, w, h);
        // Only the Rating keys carry a glyph (Star) beside their text.
        if (art.glyph != Glyph::None) {
            drawGlyphLabel(p, box, art.glyph, 7, QString::fromUtf8(art.text), text, keyFill(), 9,
                           true);
        } else {
            drawLabel(p, box, QString::fromUtf8(art.text), text, 9, true);
        }
    }

    void chip(bool lamp) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
        // The gradient spans the whole frame height, not the shape's bounds.
        QLinearGradient g(0, 0, 0, h);
        QColor ring;
        QColor text = pal.text;
        if (look == Look::Normal) {
            g.setColorAt(0, pal.chipTop);
            g.setColorAt(1, pal.chipBottom);
            ring = pal.chipRing;
        } else if (look == Look::Hover) {
            g.setColorAt(0, mix(pal.chipTop, Qt::white, pal.dark ? 0.12 : 1));
            g.setColorAt(1, mix(pal.chipBottom, pal.accent, pal.dark ? 0.12 : 0.08));
            ring = mix(pal.chipRing, pal.accent, 0.75);
            text = pal.iconHover;
        } else {
            g.setColorAt(0, mix(pal.accent, Qt::white, 0.1));
            g.setColorAt(1, pal.accentDark);
            ring = mix(pal.accentDark, Qt::black, 0.3);
            text = Qt::white;
        }
        p.fillPath(shape, g);
        p.strokePath(shape, QPen(ring, 1));
        p.save();
        // Same lit-edge trick as keyShape, but applied in every look, including the resting one.
        p.setClipRect(QRectF(0, 0, w, h / 2));
        p.strokePath(shape.translated(0, 1), QPen(withAlpha(Qt::white, pal.dark ? 30 : 220), 1));
        p.restore();
        // Frames at least 20 px tall get 11 px text, shorter ones 9 px.
        const int px = h >= 20 ? 11 : 9;
        if (!lamp) {
            drawLabel(p, QRectF(0, -0.5, w, h), QString::fromUtf8(art.text), text, px, true);
            return;
        }
        // The lamp is centred 8.5 px from the left. The label box starts at x 13 and is 15 px
        // narrower, which leaves a 2 px right margin.
        const QPointF c(8.5, h / 2);
        if (look == Look::Pressed) {
            // Lit lamp: a radial glow of radius 4, white at the centre and fading to transparent
            // at the rim.
            QRadialGradient glow(c, 4);
            glow.setColorAt(0, Qt::white);
            glow.setColorAt(0.5, QColor(0xE8, 0xF4, 0xFF));
            glow.setColorAt(1, withAlpha(Qt::white, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(c, 4, 4);
        } else {
            p.setPen(QPen(withAlpha(Qt::black, pal.dark ? 140 : 60), 1));
            // Unlit lamp: a 2.5 px dot with a dark ring, leaning further toward textDim on hover
            // (0.8 against 0.5).
            p.setBrush(mix(pal.chipBottom, pal.textDim, look == Look::Hover ? 0.8 : 0.5));
            p.drawEllipse(c, 2.5, 2.5);
        }
        drawLabel(p, QRectF(13, -0.5, w - 15, h), QString::fromUtf8(art.text), text, px, true);
    }

    void primary() {
        const QPointF c(w / 2, h / 2);
        // The radius leaves room for the 3 px hover halos. For w 40: r 16.5, and the outermost
        // halo at 19.5 stays within the frame's half-width of 20.
        const double r = w / 2 - 3.5;
        if (look == Look::Hover) {
            // Hover draws three accent rings stacked at alpha 45. Other looks get a drop shadow
            // 1.2 px lower and 0.6 px larger than the disc.
            for (int i = 3; i >= 1; --i) {
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(pal.accent, 45));
                p.drawEllipse(c, r + i, r + i);
            }
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(Qt::black, pal.dark ? 70 : 30));
            p.drawEllipse(c + QPointF(0, 1.2), r + 0.6, r + 0.6);
        }
        QLinearGradient g(0, c.y() - r, 0, c.y() + r);
        if (look == Look::Normal) {
            g.setColorAt(0, mix(pal.accentLight, pal.accent, 0.4));
            g.setColorAt(1, pal.accentDark);
        } else if (look == Look::Hover) {
            g.setColorAt(0, mix(pal.accentLight, Qt::white, 0.15));
            g.setColorAt(1, pal.accent);
        } else {
            // The pressed disc reverses the shading, dark at the top and lighter below, so it
            // reads as sunk.
            g.setColorAt(0, mix(pal.accentDark, Qt::black, 0.35));
            g.setColorAt(1, mix(pal.accentDark, pal.accent, 0.4));
        }
        p.setPen(QPen(mix(pal.accentDark, Qt::black, 0.35), 1));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        QPainterPath rim;
        // A rim 1 px inside the edge is clipped to the upper half. It is a white highlight in
        // normal and hover, and a black shade when pressed.
        rim.addEllipse(c, r - 1, r - 1);
        p.save();
        p.setClipRect(QRectF(0, 0, w, c.y()));
        p.strokePath(rim, QPen(withAlpha(look == Look::Pressed ? Qt::black : Qt::white,
                                         look == Look::Pressed ? 70 : 80),
                               1));
        p.restore();
        const double s = 20;
        // Play's triangle is moved 1 px right in its box; Pause stays centred.
        const double nudge = glyph() == Glyph::Play ? 1 : 0;
        // The accent is passed as the cut-out colour, approximating the disc's gradient.
        drawGlyph(p, glyph(), QRectF(c.x() - s / 2 + nudge, c.y() - s / 2 + pressShift(), s, s),
                  look == Look::Pressed ? QColor(0xDD, 0xEC, 0xFB) : QColor(Qt::white), pal.accent,
                  1.0);
    }

    void overlay(bool main) {
        const QPointF c(w / 2, h / 2);
        // A 3 px margin fits the two hover halo rings, at r+1 and r+2.
        const double r = w / 2 - 3;
        if (look == Look::Hover) {
            for (int i = 2; i >= 1; --i) {
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(pal.accent, 50));
                p.drawEllipse(c, r + i, r + i);
            }
        }
        QColor fill = pal.overlayDisc;
        QColor ring = pal.overlayRing;
        QColor glyphInk = pal.overlayIcon;
        // Play and pause take accent fills in every look; other overlay buttons keep the disc tint
        // at rest.
        if (main) {
            fill = look == Look::Pressed ? pal.accentDark
                                         : (look == Look::Hover ? pal.accentLight : pal.accent);
            ring = mix(pal.accentDark, Qt::black, 0.3);
            glyphInk = Qt::white;
        } else if (look == Look::Hover) {
            fill = mix(pal.overlayDisc, Qt::white, 0.14);
            ring = pal.accent;
            glyphInk = Qt::white;
        } else if (look == Look::Pressed) {
            fill = mix(pal.overlayDisc, pal.accentDark, 0.6);
            ring = pal.accent;
            glyphInk = Qt::white;
        }
        QLinearGradient g(0, c.y() - r, 0, c.y() + r);
        // The pressed disc is flat (t 0). Other looks lighten the top by 0.08 and darken the
        // bottom by 0.12.
        g.setColorAt(0, mix(fill, Qt::white, look == Look::Pressed ? 0 : 0.08));
        g.setColorAt(1, mix(fill, Qt::black, look == Look::Pressed ? 0 : 0.12));
        p.setPen(QPen(ring, 1));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        // The main buttons get a 20 px glyph, the others 16 px.
        const double s = main ? 20 : 16;
        const double nudge = glyph() == Glyph::Play ? 1 : 0;
        drawGlyph(p, glyph(), QRectF(c.x() - s / 2 + nudge, c.y() - s / 2 + pressShift(), s, s),
                  glyphInk, fill, 1.0);
    }
};

}  // namespace

QImage buttonStrip(int number, const Palette& pal) {
    // The button number indexes both tables. .at throws std::out_of_range for any number past the
    // end, and a negative number cast to size_t also lands past it.
    const PixelSize size = kButtonSizes.at(static_cast<std::size_t>(number));
    const Art& art = kArt.at(static_cast<std::size_t>(number));
    // The image is four frames tall: with a 24 px button the frames start at y 0, 24, 48 and 72 in
    // a 96 px image. It starts filled with body before any frame is painted.
    QImage img = canvas(size.width, size.height * 4, pal.body);
    QPainter p(&img);
    prepare(p);
    // The fourth frame repeats the normal look.
    const Look looks[] = {Look::Normal, Look::Hover, Look::Pressed, Look::Normal};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(0, i * size.height);
        // The clip stops halos, band routines and strokes from spilling into the neighbouring
        // frames. save and restore undo the translation and clip before the next frame.
        p.setClipRect(QRect(0, 0, size.width, size.height));
        Frame(p, pal, art, size.width, size.height, looks[i]).paint();
        p.restore();
    }
    return img;
}

}  // namespace brisk::art
