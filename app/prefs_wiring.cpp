#include "app/prefs_wiring.h"

#include <QColorDialog>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <optional>

#include "app/language_tab.h"
#include "app/main_skin_list_view.h"
#include "app/settings_controls.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "engine/playback.h"
#include "prefs/skin_manager.h"
#include "prefs/tform2.h"
#include "skin/button_engine.h"
#include "windows/widget_text.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

constexpr int kOsdButton = 41;

// Centres a window on its screen's work area as it is shown, at the size it is shown with.
class CentreOnWorkArea : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
            const QRect work = screen->availableGeometry();
            const QSize outer = w->frameGeometry().size();
            w->move(work.width() / 2 - outer.width() / 2, work.height() / 2 - outer.height() / 2);
        }
        return false;
    }
};

// The folder browser, centred on the work area of the owner's screen. Empty when cancelled.
std::string browseForFolder(QWidget* owner) {
    QFileDialog dialog(owner, "Select a Folder");
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    CentreOnWorkArea centre;
    dialog.installEventFilter(&centre);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

// The colour dialog opened on `preset`; the colour chosen, or nothing when cancelled.
std::optional<Rgb> chooseColour(QWidget* owner, Rgb preset) {
    QColorDialog dialog(QColor(preset.r, preset.g, preset.b), owner);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QColor c = dialog.selectedColor();
    return Rgb{static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
               static_cast<uint8_t>(c.blue())};
}

// The association ticks and the translation lists have show and close steps of their own
// (prefs/association_ticks.*, app/language_tab.*).
void preferencesShown(Windows& w) {
    TForm2& p = *w.form2;
    // The system's fonts, keeping the face the box shows.
    const std::string face = textBytes(p.FontFace);
    p.FontFace->clear();
    p.FontFace->addItems(QFontDatabase::families());
    setTextBytes(p.FontFace, face);
}

// The apply step: everything changed in the window takes effect now.
void applyPreferences(AppContext& ctx, Windows& w) {
    TForm2& p = *w.form2;
    copyPreferencesToMenu(p, *w.form1);
    showOsdLatch(ctx, p.OSDEnabled->isChecked());
    applyLanguageChoice(ctx, w);
    if (!p.AOnTop->isChecked()) {
        setStaysOnTop(*w.form1, false);
    }
}

}  // namespace

void showOsdLatch(AppContext& ctx, bool on) {
    setLatch(ctx.skin, kOsdButton, on);
}

void wirePreferences(AppContext& ctx, Windows& w) {
    ctx.skinListView = std::make_unique<MainSkinListView>(w);
    TForm2& p = *w.form2;
    QObject::connect(&p, &TForm2::shown, &p, [&w] { preferencesShown(w); });
    QObject::connect(&p, &TForm2::closed, &p, [&ctx, &w] { applyPreferences(ctx, w); });

    QObject::connect(p.Button1, &QPushButton::clicked, &p, [&ctx, &w] {
        stopPlayback(ctx);
        const std::string folder = browseForFolder(w.form2);
        if (!folder.empty()) {
            setTextBytes(w.form2->SaveFolder, folder);
        }
    });
    QObject::connect(p.Button4, &QPushButton::clicked, &p,
                     [&w] { setTextBytes(w.form2->SkinFolder, browseForFolder(w.form2)); });

    // The on-screen display's colours open on the swatch's colour, the subtitles' on the
    // dialog's last one.
    for (ColourSwatch* swatch : {p.OSDFGColour, p.OSDBGColour}) {
        QObject::connect(swatch, &ColourSwatch::released, swatch, [swatch] {
            if (auto c = chooseColour(swatch->window(), swatch->colour())) {
                swatch->setColour(*c);
            }
        });
    }
    for (ColourSwatch* swatch : {p.FontColor, p.BorderColor}) {
        auto last = std::make_shared<Rgb>();
        QObject::connect(swatch, &ColourSwatch::pressed, swatch, [swatch, last] {
            if (auto c = chooseColour(swatch->window(), *last)) {
                *last = *c;
                swatch->setColour(*c);
            }
        });
    }

    QObject::connect(p.Button7, &QPushButton::clicked, &p, [&ctx] { applySelectedSkin(ctx); });
    QObject::connect(p.Button6, &QPushButton::clicked, &p, [&ctx] { deleteSelectedSkin(ctx); });
    QObject::connect(p.Button5, &QPushButton::clicked, &p, [&ctx] { addSkin(ctx); });
}

}  // namespace brisk
