/*
 * Builds the preferences window as eight tabbed pages of controls at fixed positions, and keeps
 * public pointers to the controls that hold the settings. It also adds window behaviour: a bare
 * Escape closes the window, each show shrinks the tab captions until they fit, and signals report
 * showing and closing. The constructor creates every control in page order through addPage,
 * placeText and group. It turns off tab scrolling and elision before any page is added, which
 * leaves fitTabCaptions as the only thing that makes the captions fit.
 */
#include "prefs/tform2.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QTabBar>

#include "types/settings.h"
#include "windows/controls.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

// Creates a W under parent, passes it to place with its object name and geometry, and then sets
// its text from UTF-8. It serves any control with a setText, which here means labels, check boxes
// and buttons.
template <typename W>
W* placeText(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h) {
    W* widget = place(new W(parent), name, x, y, w, h);
    widget->setText(QString::fromUtf8(text));
    return widget;
}

// Works like placeText for a group box, whose caption is set with setTitle instead of setText.
QGroupBox* group(QWidget* parent, const char* name, const char* title, int x, int y, int w, int h) {
    auto* box = place(new QGroupBox(parent), name, x, y, w, h);
    box->setTitle(QString::fromUtf8(title));
    return box;
}

}  // namespace

// The base handler accepts the close, and closed is then emitted on every close that reaches here,
// including one started by Escape.
void TForm2::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    emit closed();
}

// Captions are fitted before the base handler runs, so the tab bar already has its final font when
// the window appears.
void TForm2::showEvent(QShowEvent* e) {
    fitTabCaptions();
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only a show the program asks for emits shown, so listeners do not run again on
    // such a restore.
    if (!e->spontaneous()) {
        emit shown();
    }
}

void TForm2::keyPressEvent(QKeyEvent* e) {
    // Only Escape with no modifier closes the window. Escape with Shift, Ctrl or any other
    // modifier goes to the base handler like any other key.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Runs on every show and starts again from the window's own font, so the captions can grow back as
// well as shrink.
void TForm2::fitTabCaptions() {
    // Eight tabs share the width of a small dialog: their captions take the largest size at
    // which all of them are shown in full (a language may lengthen them).
    QTabBar* bar = PageControl1->tabBar();
    QFont tabFont = font();
    const qreal largest = tabFont.pointSizeF();
    // Tries sizes in half-point steps down to kSmallestTabPoints; a 9-point font gives 9, 8.5 and
    // so on down to 6, which is seven sizes. If none fits, the smallest size tried stays on the
    // bar. A font already below the floor leaves the bar untouched.
    for (qreal size = largest; size >= kSmallestTabPoints; size -= 0.5) {
        tabFont.setPointSizeF(size);
        bar->setFont(tabFont);
        // The first size whose natural bar width is no wider than the tab widget ends the search.
        if (bar->sizeHint().width() <= PageControl1->width()) {
            return;
        }
    }
}

// Pages are made without a parent, and addTab gives ownership to the tab widget. The object name
// identifies the page, and the caption is what its tab shows.
QWidget* TForm2::addPage(const char* name, const char* caption) {
    auto* page = new QWidget;
    page->setObjectName(name);
    PageControl1->addTab(page, QString::fromUtf8(caption));
    return page;
}

// Each control's object name repeats the name of the member that points to it.
TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    setUpDialogWindow(this, "TForm2", "Brisk Player Preferences", 522, 351, true);
    PageControl1 = place(new QTabWidget(this), "PageControl1", 0, 0, 522, 351);
    // The style sheet is the tab bar's alone: on the whole window it would style, and slow,
    // every control on the pages.
    PageControl1->tabBar()->setStyleSheet("QTabBar::tab { padding: 4px 3px; }");
    // With no scroll buttons and no elision, the full captions of all eight tabs must share the
    // bar's width. fitTabCaptions makes them fit by shrinking the font.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);

    QWidget* general = addPage("TabSheet1", "General");
    QGroupBox* g4 = group(general, "GroupBox4", "General Settings", 8, 8, 498, 170);
    AOnTop = placeText<QCheckBox>(g4, "AOnTop", "OnTop while playing", 12, 24, 300, 22);
    ClearPL = placeText<QCheckBox>(g4, "ClearPL", "Clear playlist on file import", 12, 52, 300, 22);
    RemPL = placeText<QCheckBox>(g4, "RemPL", "Remember Playlist", 12, 80, 300, 22);
    MinSysTray =
        placeText<QCheckBox>(g4, "MinSysTray", "Minimize to System Tray", 12, 108, 300, 22);
    RepMed = placeText<QCheckBox>(g4, "RepMed", "Repeat Media", 12, 136, 300, 22);
    placeText<QLabel>(general, "Label29", "Snapshots", 12, 190, 200, 20);
    placeText<QLabel>(general, "Label2", "Default Save to Folder:", 12, 214, 200, 20);
    SaveFolder = place(new QLineEdit(general), "SaveFolder", 12, 238, 390, 26);
    // Read-only, so the user cannot type a folder here; only the program sets the text.
    SaveFolder->setReadOnly(true);
    Button1 = placeText<QPushButton>(general, "Button1", "Browse", 410, 237, 90, 28);

    QWidget* av = addPage("TabSheet6", "Audio / Video");
    QGroupBox* g7 = group(av, "GroupBox7", "Audio / Video Settings", 8, 8, 498, 300);
    placeText<QLabel>(g7, "Label1", "Audio Channels", 12, 26, 140, 20);
    // No item data is attached, so a choice is known only by its index or its text. Reordering the
    // items changes what each index means.
    Channels = place(new QComboBox(g7), "Channels", 160, 22, 200, 26);
    Channels->addItems({"2 Channels (Stereo)", "4 Channels (Surround)", "Full 5.1 Channel"});
    placeText<QLabel>(g7, "Label30", "Aspect Ratio", 12, 60, 140, 20);
    AspectRatio = place(new QComboBox(g7), "AspectRatio", 160, 56, 200, 26);
    AspectRatio->addItems({"Auto Detect", "Force 4:3", "Force 16:9", "Force 2.35:1"});
    RemVolume = placeText<QCheckBox>(g7, "RemVolume", "Remember Volume for individual files", 12,
                                     100, 370, 22);
    Button8 = placeText<QPushButton>(g7, "Button8", "Clear Saved", 390, 97, 96, 28);
    RemVidColour = placeText<QCheckBox>(
        g7, "RemVidColour", "Remember Video Colour changes for individual files", 12, 134, 370, 22);
    Button9 = placeText<QPushButton>(g7, "Button9", "Clear Saved", 390, 131, 96, 28);
    RemGEqualizer = placeText<QCheckBox>(g7, "RemGEqualizer",
                                         "Remember Graphic Equalizer changes for individual files",
                                         12, 168, 370, 22);
    Button10 = placeText<QPushButton>(g7, "Button10", "Clear Saved", 390, 165, 96, 28);
    PlayVideoSW = placeText<QCheckBox>(g7, "PlayVideoSW", "Play Videos in a separate window", 12,
                                       206, 370, 22);
    ResizeWindow = placeText<QCheckBox>(g7, "ResizeWindow", "Resize window to fit video resolution",
                                        12, 240, 370, 22);

    QWidget* subs = addPage("TabSheet7", "Subtitles");
    BoldFont = placeText<QCheckBox>(subs, "BoldFont", "Bold Subtitle font", 16, 16, 300, 22);
    placeText<QLabel>(subs, "Label13", "Font border thickness:", 16, 56, 170, 22);
    BorderThick = place(new QSpinBox(subs), "BorderThick", 190, 54, 80, 26);
    BorderThick->setRange(kBorderThickRange.lo, kBorderThickRange.hi);
    placeText<QLabel>(subs, "Label14", "Font size:", 16, 92, 170, 22);
    FontSize = place(new QSpinBox(subs), "FontSize", 190, 90, 80, 26);
    FontSize->setRange(kFontSizeRange.lo, kFontSizeRange.hi);
    placeText<QLabel>(subs, "Label15", "Font color:", 16, 128, 170, 22);
    FontColor = place(new ColourSwatch(subs), "FontColor", 190, 126, 80, 24);
    placeText<QLabel>(subs, "Label16", "Border color:", 16, 164, 170, 22);
    BorderColor = place(new ColourSwatch(subs), "BorderColor", 190, 162, 80, 24);
    placeText<QLabel>(subs, "Label17", "Font face:", 16, 200, 170, 22);
    FontFace = place(new QComboBox(subs), "FontFace", 190, 198, 250, 26);
    // Editable, so a face that is not in the list can be typed. OSDFonts below is not editable.
    FontFace->setEditable(true);

    QWidget* osd = addPage("TabSheet5", "OnScreen Display");
    OSDEnabled =
        placeText<QCheckBox>(osd, "OSDEnabled", "Enable OnScreen Display", 16, 16, 300, 22);
    QGroupBox* g6 = group(osd, "GroupBox6", "OnScreen Display Settings", 8, 48, 498, 180);
    placeText<QLabel>(g6, "Label25", "Font Face:", 12, 28, 150, 22);
    OSDFonts = place(new QComboBox(g6), "OSDFonts", 170, 26, 250, 26);
    placeText<QLabel>(g6, "Label26", "Font Size:", 12, 64, 150, 22);
    OSDFontSize = place(new QSpinBox(g6), "OSDFontSize", 170, 62, 80, 26);
    OSDFontSize->setRange(kFontSizeRange.lo, kFontSizeRange.hi);
    placeText<QLabel>(g6, "Label27", "ForeGround Colour:", 12, 100, 150, 22);
    OSDFGColour = place(new ColourSwatch(g6), "OSDFGColour", 170, 98, 80, 24);
    placeText<QLabel>(g6, "Label28", "BackGround Colour:", 12, 136, 150, 22);
    OSDBGColour = place(new ColourSwatch(g6), "OSDBGColour", 170, 134, 80, 24);

    QWidget* fa = addPage("TabSheet2", "File Associations");
    QGroupBox* g5 = group(fa, "GroupBox5", "File Types", 8, 8, 498, 300);
    QLabel* note = placeText<QLabel>(
        g5, "Label3",
        "Select the file extentions for which you want Brisk Player to be the default player:", 12,
        22, 474, 36);
    note->setWordWrap(true);
    FileAss = place(new QListWidget(g5), "FileAss", 12, 62, 474, 190);
    // Two columns, read across.
    FileAss->setFlow(QListView::LeftToRight);
    FileAss->setWrapping(true);
    FileAss->setResizeMode(QListView::Adjust);
    // A grid cell 220 pixels wide in a list 474 pixels wide leaves room for two cells a row, so
    // the wrapping left-to-right flow gives two columns.
    FileAss->setGridSize(QSize(220, 22));
    for (std::string_view ext : kFileAssExtensions) {
        auto* item = new QListWidgetItem(QString::fromUtf8(ext.data(), ext.size()), FileAss);
        // Each extension gets a check box, and every box starts unchecked. The list follows the
        // order of kFileAssExtensions.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    Button2 = placeText<QPushButton>(g5, "Button2", "Select All", 12, 260, 100, 28);
    Button3 = placeText<QPushButton>(g5, "Button3", "Select None", 120, 260, 100, 28);

    QWidget* langs = addPage("TabSheet8", "Languages");
    placeText<QLabel>(langs, "Label23", "Language:", 12, 12, 120, 20);
    Languages = place(new QListWidget(langs), "Languages", 12, 34, 150, 260);
    QGroupBox* g8 =
        group(langs, "GroupBox8", "Translate Brisk Player into your language", 172, 8, 334, 300);
    placeText<QLabel>(g8, "Label44", "Select a line to translate:", 10, 22, 300, 20);
    EngPhrase = place(new QListWidget(g8), "EngPhrase", 10, 44, 314, 110);
    placeText<QLabel>(g8, "Label45", "Line:", 10, 162, 80, 22);
    Line = place(new QLineEdit(g8), "Line", 90, 160, 234, 26);
    Line->setReadOnly(true);
    placeText<QLabel>(g8, "Label46", "Translation:", 10, 196, 80, 22);
    Translation = place(new QLineEdit(g8), "Translation", 90, 194, 234, 26);
    Button11 = placeText<QPushButton>(g8, "Button11", "Save Translation", 10, 236, 150, 28);
    Button12 = placeText<QPushButton>(g8, "Button12", "Share your translation", 168, 236, 156, 28);
    // Placed at 10 by 10 and hidden at once, so it takes no room on the page; only code elsewhere
    // can show or fill it.
    FinalTrans = place(new QListWidget(g8), "FinalTrans", 0, 0, 10, 10);
    FinalTrans->hide();

    QWidget* skins = addPage("TabSheet4", "Skin Manager");
    QGroupBox* g2 = group(skins, "GroupBox2", "Select a skin", 8, 8, 498, 170);
    Skins = place(new QListWidget(g2), "Skins", 12, 24, 330, 134);
    // The list starts with the single entry "default", which the skin manager functions keep
    // first.
    Skins->addItem("default");
    Button7 = placeText<QPushButton>(g2, "Button7", "Apply Selected", 352, 24, 134, 28);
    Button6 = placeText<QPushButton>(g2, "Button6", "Delete Selected", 352, 60, 134, 28);
    QGroupBox* g3 = group(skins, "GroupBox3", "Add a new skin", 8, 186, 498, 110);
    placeText<QLabel>(g3, "Label24", "Folder:", 12, 30, 60, 22);
    SkinFolder = place(new QLineEdit(g3), "SkinFolder", 72, 28, 310, 26);
    SkinFolder->setReadOnly(true);
    Button4 = placeText<QPushButton>(g3, "Button4", "Browse", 390, 27, 96, 28);
    Button5 = placeText<QPushButton>(g3, "Button5", "Add Skin", 390, 64, 96, 28);

    QWidget* keys = addPage("TabSheet3", "Hot Keys");
    QGroupBox* g1 = group(keys, "GroupBox1", "Keyboard Shortcuts", 8, 8, 498, 300);
    // Each entry pairs a shortcut's description with its key, along with the object names of their
    // two labels. The keys are display text only; nothing here binds them.
    struct HotKey {
        const char* nameLabel;
        const char* name;
        const char* keyLabel;
        const char* key;
    };
    static constexpr HotKey kHotKeys[] = {
        {"Label4", "Play / Pause:", "Label31", "[Enter]"},
        {"Label5", "Toggle Playlist:", "Label32", "[Space]"},
        {"Label6", "Exit Fullscreen:", "Label33", "[Esc]"},
        {"Label7", "Play Previous File:", "Label34", "[Up]"},
        {"Label8", "Play Next File:", "Label35", "[Down]"},
        {"Label9", "Show Media Info:", "Label36", "[M]"},
        {"Label10", "Backward Seek:", "Label37", "[Left]"},
        {"Label11", "Forward Seek:", "Label38", "[Right]"},
        {"Label12", "Video Snapshot:", "Label39", "[S]"},
        {"Label22", "Delete Playlist Item:", "Label40", "[Delete]"},
        {"Label18", "Toggle Video Window:", "Label41", "[Tab]"},
        {"Label19", "Enter Fullscreen:", "Label42", "[Alt + Enter]"},
        {"Label20", "Stop:", "Label43", "[Esc]"},
    };
    int row = 0;
    for (const HotKey& k : kHotKeys) {
        // Thirteen rows go in two columns of seven: rows 0 to 6 at x 12, rows 7 to 12 at x 256.
        // Row 9 lands at x 256, y 26 + 2 * 36 = 98, and its key label sits 134 pixels to the right
        // of the name.
        int x = row < 7 ? 12 : 256;
        int y = 26 + (row % 7) * 36;
        placeText<QLabel>(g1, k.nameLabel, k.name, x, y, 130, 22);
        placeText<QLabel>(g1, k.keyLabel, k.key, x + 134, y, 100, 22);
        ++row;
    }
}

}  // namespace brisk
