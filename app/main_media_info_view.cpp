/*
 * Shows a media information page in its own window. The page's rows are painted onto one bitmap as
 * wide as the panel, in the skin's colours or the window palette's when no skin folder is set. The
 * bitmap is set into a label that scrolls vertically by moving it up inside the panel.
 */
#include "app/main_media_info_view.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "app/skinned_menus.h"
#include "app/small_windows.h"
#include "app/windows.h"
#include "context/context.h"
#include "platform/text.h"
#include "skin/button_engine.h"
#include "skin/skin_windows.h"
#include "windows/button_label.h"
#include "windows/tform7.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

// Skin button number of this window's close button.
constexpr int kCloseButton = 29;

QColor qColour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

Rgb rgbOf(const QColor& c) {
    return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
            static_cast<uint8_t>(c.blue())};
}

}  // namespace

QImage paintInfoPage(const InfoPage& page, int width, Rgb fill, Rgb text) {
    // Each side is at least 1 pixel, so an empty or zero-height page still gives a usable image.
    QImage image(std::max(width, 1), std::max(page.height, 1), QImage::Format_RGB32);
    image.fill(qColour(fill));
    QPainter p(&image);
    p.setPen(qColour(text));
    QFont heading = mainWindowFont();
    heading.setPointSize(18);
    heading.setBold(true);
    QFont plain = mainWindowFont();
    plain.setPointSize(8);
    for (const InfoRow& row : page.rows) {
        p.setFont(row.font == InfoFont::Heading ? heading : plain);
        // Each row gets a single-line box 40 pixels high reaching from its x to the right edge, so
        // longer text is clipped there.
        p.drawText(QRect(row.x, row.y, width - row.x, 40),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, displayText(row.text));
    }
    return image;
}

MainMediaInfoView::MainMediaInfoView(AppContext& ctx, Windows& windows)
    : ctx_(ctx), windows_(windows) {
    TForm7* f = windows.form7;
    connectSkinButton(ctx, f->ImageClose, [f] { f->close(); });
    // Hovering the background passes -1, so no skin button stays lit.
    QObject::connect(f, &SkinnedWindow::backgroundHovered, f,
                     [&ctx] { hoverButton(ctx.skin, -1); });
}

void MainMediaInfoView::showMediaInfoPage(const InfoPage& page) {
    TForm7& f = *windows_.form7;
    dressSecondaryWindow(ctx_, f, f.Image1, "bg5.png", {}, "mitext");
    const QRect screen = screenArea(f);
    // Centres on the screen area: a 600-wide window on a 1920-wide screen at x 0 lands at x 660.
    f.move(screen.x() + (screen.width() - f.width()) / 2,
           screen.y() + (screen.height() - f.height()) / 2);

    // An empty skin folder means no skin, so the window's own palette gives the colours.
    const bool skinned = !ctx_.skin.folder.empty();
    const Rgb fill =
        skinned ? ctx_.skin.colours.get("mifill") : rgbOf(f.palette().window().color());
    const Rgb text =
        skinned ? ctx_.skin.colours.get("mitext") : rgbOf(f.palette().windowText().color());
    const QImage bitmap = paintInfoPage(page, f.Panel->width(), fill, text);
    f.Image->setPixmap(QPixmap::fromImage(bitmap));
    f.Image->resize(bitmap.size());
    const int overflow = infoOverflow(f.Image->height(), f.Panel->height());
    // A page that fits needs no scrolling, so the bar is reset to the top and hidden.
    if (overflow < 1) {
        f.ScrollBar->setValue(0);
        f.ScrollBar->hide();
    } else {
        f.ScrollBar->setMaximum(overflow);
        f.ScrollBar->show();
    }
    // Scrolling is done by shifting the picture up by the bar's value.
    f.Image->move(0, -f.ScrollBar->value());
    f.ScrollBar->setPalette(skinColourPalette(f.ScrollBar->palette(), fill, text, text, fill));
    f.show();
    f.raise();
    // Draws the close button after the window is shown.
    paintButton(ctx_.skin, kCloseButton);
}

}  // namespace brisk
