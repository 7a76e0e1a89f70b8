/*
 * Turns skin colours into Qt palettes and applies them to popup menus. skinColourPalette fills the
 * Active, Inactive and Disabled groups from four skin colours, and menuPalette takes those four
 * from the playlist entries of the skin's colour table. skinPopupMenus hooks each menu found under
 * the main, playlist and video windows, so the palette is rebuilt from the context's current skin
 * just before that menu opens.
 */
#include "app/skinned_menus.h"

#include <QMenu>

#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "playlist/tform5.h"
#include "video/tform8.h"

namespace brisk {

namespace {

QColor qColour(Rgb c) {
    // Converts channel by channel with no alpha given, so the colour is fully opaque.
    return QColor(c.r, c.g, c.b);
}

QColor midway(const QColor& a, const QColor& b) {
    // Integer average of each channel, rounded down: (0,0,0) with (255,255,255) gives
    // (127,127,127).
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

}  // namespace

QPalette skinColourPalette(const QPalette& base, Rgb fillColour, Rgb textColour, Rgb selectedFill,
                           Rgb selectedText) {
    // Starting from a copy of base keeps every role not set below as the base had it.
    QPalette pal = base;
    const QColor fill = qColour(fillColour);
    const QColor text = qColour(textColour);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Disabled items draw in the fill–text midpoint so they fade toward the fill, while active
        // and inactive items use the text colour unchanged.
        const QColor ink = group == QPalette::Disabled ? midway(fill, text) : text;
        pal.setColor(group, QPalette::Window, fill);
        pal.setColor(group, QPalette::Base, fill);
        pal.setColor(group, QPalette::Button, fill);
        pal.setColor(group, QPalette::WindowText, ink);
        pal.setColor(group, QPalette::Text, ink);
        pal.setColor(group, QPalette::ButtonText, ink);
        pal.setColor(group, QPalette::Highlight, qColour(selectedFill));
        pal.setColor(group, QPalette::HighlightedText, qColour(selectedText));
    }
    return pal;
}

QPalette menuPalette(const QPalette& base, const SkinColours& colours) {
    return skinColourPalette(base, colours.get("plefill"), colours.get("pletext"),
                             colours.get("plsfill"), colours.get("plstext"));
}

void skinPopupMenus(AppContext& ctx, Windows& w) {
    for (QWidget* window : {static_cast<QWidget*>(w.form1), static_cast<QWidget*>(w.form5),
                            static_cast<QWidget*>(w.form8)}) {
        // Menus are collected once, when this runs, so a menu created later under these windows is
        // not hooked.
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            QObject::connect(menu, &QMenu::aboutToShow, menu, [&ctx, menu] {
                // With an empty skin folder the menu keeps the palette it already has.
                if (!ctx.skin.folder.empty()) {
                    // The palette is built from the menu's current one at every opening, so a skin
                    // changed between openings shows at the next one.
                    menu->setPalette(menuPalette(menu->palette(), ctx.skin.colours));
                }
            });
        }
    }
}

}  // namespace brisk
