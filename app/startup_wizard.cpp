/*
 * Drives the start-up wizard window. wireStartupWizard links its four skinned buttons: two step
 * between pages through nextWizardPage and previousWizardPage, and two close the wizard, one
 * passing finished as false and the other as true. openStartupWizard dresses the window from the
 * skin, copies the channel choice from the preferences and shows page 0. On close, closeWizard
 * decides from the check boxes whether the choices are written to the main window's menu and from
 * there to the preferences, and whether the wizard shows again.
 */
#include "app/startup_wizard.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "app/settings_controls.h"
#include "app/small_windows.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "prefs/tform2.h"
#include "skin/button_engine.h"
#include "skin/skin_windows.h"
#include "windows/button_label.h"
#include "windows/tform9.h"
#include "windows/window_frame.h"
#include "windows/wizard_pages.h"

namespace brisk {

namespace {

void closeStartupWizard(AppContext& ctx, Windows& w, bool finished) {
    TForm9& f = *w.form9;
    // Reads the four choices from the controls as they stand at close time.
    const WizardChoices chosen{f.CheckBox2->isChecked(), f.CheckBox3->isChecked(),
                               f.CheckBox4->isChecked(), f.Channels->currentIndex()};
    const WizardOutcome out = closeWizard(finished, f.CheckBox1->isChecked(), chosen);
    if (out.apply) {
        TForm1& m = *w.form1;
        m.RememberPlaylist1->setChecked(out.choices.rememberPlaylist);
        m.ResizeFormforVideo1->setChecked(out.choices.resizeToVideo);
        m.MinimizeToSystemTray1->setChecked(out.choices.minimiseToTray);
        // out.choices.channels must be 0, 1 or 2 to index this array; checking one item unchecks
        // the others through the menu's action group.
        QAction* const channels[] = {m.N2ChannelsStereo1, m.N4ChannelsSurround1, m.Full51Channel1};
        channels[out.choices.channels]->setChecked(true);
        // The menu ticks are set first and then copied into the preferences window, so both end
        // with the same choices.
        copyMenuChecksToPreferences(m, *w.form2);
    }
    // Stored whether or not the choices were applied, from what closeWizard returns.
    ctx.settings.wizard = out.showWizardAgain;
    f.close();
}

}  // namespace

void wireStartupWizard(AppContext& ctx, Windows& w) {
    TForm9* f = w.form9;
    connectSkinButton(ctx, f->Image2, [f] { f->showPage(nextWizardPage(f->page())); });
    connectSkinButton(ctx, f->Image3, [f] { f->showPage(previousWizardPage(f->page())); });
    // Image1 passes finished as false and Image4 as true; closeWizard receives this flag.
    connectSkinButton(ctx, f->Image1, [&ctx, &w] { closeStartupWizard(ctx, w, false); });
    connectSkinButton(ctx, f->Image4, [&ctx, &w] { closeStartupWizard(ctx, w, true); });
    QObject::connect(f, &SkinnedWindow::backgroundHovered, f,
                     [&ctx] { hoverButton(ctx.skin, -1); });
}

void openStartupWizard(AppContext& ctx, Windows& w) {
    TForm9& f = *w.form9;
    dressSecondaryWindow(ctx, f, f.Imagea, "bg8.png",
                         {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.Label7,
                          f.Label8, f.Label9, f.Label10},
                         "p3text", f.Image5, "xtr3.png");
    // Every page background takes the picture just loaded into Imagea, so all pages share one
    // image.
    for (QLabel* background : {f.Imaged, f.Imagee, f.Imagec, f.Imageb}) {
        background->setPixmap(f.Imagea->pixmap());
    }
    // The wizard starts from the channel choice the preferences window currently holds.
    f.Channels->setCurrentIndex(w.form2->Channels->currentIndex());
    const QRect s = screenArea(f);
    f.move(s.x() + (s.width() - f.width()) / 2, s.y() + (s.height() - f.height()) / 2 - 50);
    // Page 0 is set before show, so each opening begins on the first page.
    f.showPage(0);
    f.show();
    f.raise();
    // Each button is painted through the engine by its own id once the window is visible.
    for (ButtonLabel* button : {f.Image1, f.Image2, f.Image3, f.Image4}) {
        paintButton(ctx.skin, button->id());
    }
}

}  // namespace brisk
