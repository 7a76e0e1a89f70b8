/*
 * Builds the five-page start-up wizard and switches between its pages. Each page is a panel
 * filling the window, with its own background and controls. One set of shared controls (picture,
 * don't-show box and label, and the skip, previous, next and finish buttons) is created on the
 * first page, and showPage moves it onto whichever page is shown. The window filters the two check
 * box labels so that a click on them toggles their box.
 */
#include "windows/tform9.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <initializer_list>

#include "windows/button_label.h"
#include "windows/controls.h"
#include "windows/wizard_pages.h"

namespace brisk {

namespace {

constexpr int kWidth = 375;
constexpr int kHeight = 185;
constexpr int kTextLeft = 88;

// A one-line label; without a width it reaches to the right edge of the window.
QLabel* label(QWidget* parent, const char* name, const char* text, int x, int y, int w = 0) {
    // With no width, the label ends 6 pixels short of the right edge: a label at x 88 gets 375 - 6
    // - 88 = 281 pixels.
    if (w <= 0) {
        w = kWidth - 6 - x;
    }
    return place(new QLabel(QString::fromLatin1(text), parent), name, x, y, w, 18);
}

// The check box carries its label's text but shows only its box; the label beside it shows
// the text.
QCheckBox* box(QWidget* parent, const char* name, const char* text, int x, int y) {
    return place(new QCheckBox(QString::fromLatin1(text), parent), name, x, y, 18, 18);
}

QWidget* pagePanelOf(QWidget* parent, const char* name, QLabel** background,
                     const char* imageName) {
    // The background label is returned through the pointer argument so that the caller can keep it
    // in the matching member.
    QWidget* panel = place(new QWidget(parent), name, 0, 0, kWidth, kHeight);
    *background = place(new QLabel(panel), imageName, 0, 0, kWidth, kHeight);
    return panel;
}

}  // namespace

TForm9::TForm9(QWidget* parent) : SkinnedWindow(QStringLiteral("TForm9"), kWidth, kHeight, parent) {
    setWindowTitle(QStringLiteral("Startup Wizard"));

    Panel1 = pagePanelOf(this, "Panel1", &Imagea, "Imagea");
    Label1 = label(Panel1, "Label1", "Welcome to Brisk Player !", kTextLeft, 40);
    QFont heading = Label1->font();
    heading.setBold(true);
    Label1->setFont(heading);
    Label2 =
        label(Panel1, "Label2", "The startup wizard will help you get started.", kTextLeft, 64);

    Panel2 = pagePanelOf(this, "Panel2", &Imaged, "Imaged");
    // Each option line pairs an 18-pixel box with labels 22 pixels to its right, which carry the
    // same text and its second line.
    CheckBox2 = box(Panel2, "CheckBox2", "Minimize to the system tray instead of", kTextLeft, 40);
    Label9 = label(Panel2, "Label9", "Minimize to the system tray instead of", kTextLeft + 22, 40);
    Label4 = label(Panel2, "Label4", " minimizing to the taskbar.", kTextLeft + 22, 58);

    Panel3 = pagePanelOf(this, "Panel3", &Imagee, "Imagee");
    Label10 = label(Panel3, "Label10", "Select the number of audio channels to use", kTextLeft, 40);
    Channels = place(new QComboBox(Panel3), "Channels", kTextLeft, 64, 200, 24);
    Channels->addItems({QStringLiteral("2 Channels (Stereo)"),
                        QStringLiteral("4 Channels (Surround)"),
                        QStringLiteral("Full 5.1 Channel")});

    Panel4 = pagePanelOf(this, "Panel4", &Imagec, "Imagec");
    CheckBox3 =
        box(Panel4, "CheckBox3", "Always resize the window to fit the current", kTextLeft, 40);
    Label8 =
        label(Panel4, "Label8", "Always resize the window to fit the current", kTextLeft + 22, 40);
    Label3 = label(Panel4, "Label3", "video's resolution.", kTextLeft + 22, 58);

    Panel5 = pagePanelOf(this, "Panel5", &Imageb, "Imageb");
    CheckBox4 = box(Panel5, "CheckBox4", "Always remember the last playlist when ", kTextLeft, 40);
    Label7 = label(Panel5, "Label7", "Always remember the last playlist when ", kTextLeft + 22, 40);
    Label5 = label(Panel5, "Label5", "Brisk Player starts up.", kTextLeft + 22, 58);

    // The shared controls start on page 0; the buttons sit in a row at the bottom right.
    constexpr int kButtonTop = 150;
    constexpr int kButtonWidth = 64;
    constexpr int kButtonHeight = 22;
    Image5 = place(new QLabel(Panel1), "Image5", 12, 32, 64, 64);
    CheckBox1 = box(Panel1, "CheckBox1", "Don't show the wizard again", 16, 122);
    CheckBox1->setChecked(true);
    Label6 = label(Panel1, "Label6", "Don't show the wizard again", 38, 122, 170);
    Image1 =
        place(new ButtonLabel(47, Panel1), "Image1", 167, kButtonTop, kButtonWidth, kButtonHeight);
    Image1->setToolTip(QStringLiteral("Skip Wizard"));
    Image3 =
        place(new ButtonLabel(49, Panel1), "Image3", 235, kButtonTop, kButtonWidth, kButtonHeight);
    Image3->setToolTip(QStringLiteral("Previous"));
    Image2 =
        place(new ButtonLabel(48, Panel1), "Image2", 303, kButtonTop, kButtonWidth, kButtonHeight);
    Image2->setToolTip(QStringLiteral("Next"));
    // Next and finish share one place; showPage sets the visibility of each from wizardNavigation.
    Image4 =
        place(new ButtonLabel(50, Panel1), "Image4", 303, kButtonTop, kButtonWidth, kButtonHeight);
    Label6->installEventFilter(this);
    Label7->installEventFilter(this);

    // Moves without a button reach the window through the pages and their pictures.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel1, Panel2, Panel3, Panel4, Panel5,
                                                      Imagea, Imaged, Imagee, Imagec, Imageb}) {
        w->setMouseTracking(true);
    }
    // showPage(0) runs last, once every shared control exists, and sets the first visibility of
    // the next and finish buttons.
    showPage(0);
}

QWidget* TForm9::pagePanel(int page) const {
    QWidget* const panels[kWizardPages] = {Panel1, Panel2, Panel3, Panel4, Panel5};
    // Out-of-range pages are clamped: -1 gives Panel1 and 9 gives Panel5.
    return panels[std::clamp(page, 0, kWizardPages - 1)];
}

void TForm9::showPage(int page) {
    page_ = std::clamp(page, 0, kWizardPages - 1);
    QWidget* shown = pagePanel(page_);
    for (int p = 0; p < kWizardPages; ++p) {
        if (pagePanel(p) != shown) {
            pagePanel(p)->hide();
        }
    }
    shown->move(0, 0);
    for (QWidget* shared : std::initializer_list<QWidget*>{Image5, CheckBox1, Label6, Image1,
                                                           Image3, Image2, Image4}) {
        // The position is read before the reparenting and put back after it, so each control sits
        // at the same spot on every page.
        const QPoint at = shared->pos();
        shared->setParent(shown);
        shared->move(at);
    }
    const WizardNavigation nav = wizardNavigation(page_);
    // Qt hides a widget whose parent changes, so visibility is set only after the reparenting; the
    // other shared controls are shown again in the loop below.
    Image2->setVisible(nav.next);
    Image4->setVisible(nav.finish);
    for (QWidget* shared :
         std::initializer_list<QWidget*>{Image5, CheckBox1, Label6, Image1, Image3}) {
        shared->show();
    }
    // The page itself is shown last, after its new children are in place.
    shown->show();
}

// The two labels take their press, so that it does not start a drag, and toggle on release.
bool TForm9::eventFilter(QObject* watched, QEvent* e) {
    // Label6 belongs to the don't-show box and Label7 to the playlist box; any other watched
    // object falls through to the base filter.
    QCheckBox* box = watched == Label6 ? CheckBox1 : watched == Label7 ? CheckBox4 : nullptr;
    const bool press = e->type() == QEvent::MouseButtonPress;
    // The event is cast to a mouse event only after its type is known to be a press or a release,
    // because || stops at the first true test.
    if (!box || (!press && e->type() != QEvent::MouseButtonRelease) ||
        static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) {
        return QWidget::eventFilter(watched, e);
    }
    if (!press) {
        // The release toggles the box wherever the pointer is, even if it left the label after the
        // press.
        box->toggle();
    }
    return true;
}

}  // namespace brisk
