#include "video/osd.h"

#include <QLabel>

#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "platform/text.h"
#include "prefs/tform2.h"
#include "video/tform4.h"

namespace brisk {

namespace {

constexpr int kOsdTicks = 5;

void place(QLabel* label, QWidget* panel, const QFont& font, Rgb colour, const QString& text,
           int offset) {
    if (label->parentWidget() != panel) {
        label->setParent(panel);
        // A window of its own above the engine's picture, so frames drawn into the panel do
        // not cover the text.
        label->setAttribute(Qt::WA_DontCreateNativeAncestors);
        label->setAttribute(Qt::WA_NativeWindow);
    }
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(colour.r, colour.g, colour.b));
    pal.setColor(QPalette::Window, QColor(0x10, 0x10, 0x10));
    label->setPalette(pal);
    label->setAutoFillBackground(true);
    label->setText(text);
    label->adjustSize();
    label->move(offset, offset);
    label->show();
}

void showOn(QLabel* text, QLabel* shadow, QWidget* panel, const QFont& font, Rgb fg, Rgb bg,
            const QString& message) {
    place(shadow, panel, font, bg, message, 6);
    place(text, panel, font, fg, message, 5);
    shadow->raise();
    text->raise();
}

}  // namespace

void showOsdMessage(AppContext& ctx, const std::string& text) {
    Windows& windows = *ctx.windows;
    ctx.lastOsdMessage = text;
    TForm2& prefs = *windows.form2;
    if (!ctx.playback.playing || !ctx.playback.hasVideo || !prefs.OSDEnabled->isChecked()) {
        return;
    }
    QFont font(prefs.OSDFonts->currentText());
    font.setPointSize(std::max(1, prefs.OSDFontSize->value()));
    const QString message = displayText(text);
    const Rgb fg = prefs.OSDFGColour->colour(), bg = prefs.OSDBGColour->colour();
    TForm1& m = *windows.form1;
    showOn(m.OSD1, m.OSD2, m.VideoPanel, font, fg, bg, message);
    if (windows.form4) {
        showOn(windows.form4->OSD1, windows.form4->OSD2, windows.form4->VideoPanel, font, fg, bg,
               message);
    }
    ctx.osdTicks = 0;
    m.TimerOSD->start(1000);
}

void hideOsd(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    TForm1& m = *windows.form1;
    m.TimerOSD->stop();
    for (QLabel* l : {m.OSD1, m.OSD2}) {
        l->hide();
    }
    if (windows.form4) {
        windows.form4->OSD1->hide();
        windows.form4->OSD2->hide();
    }
}

void osdTick(AppContext& ctx) {
    if (++ctx.osdTicks > kOsdTicks) {
        hideOsd(ctx);
    }
}

}  // namespace brisk
