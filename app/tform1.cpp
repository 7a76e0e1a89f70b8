/*
 * Builds the main player window by hand: title-bar and transport buttons, seek and volume sliders,
 * four lower panels with button bars, the video area with its native drawing surfaces, timers,
 * actions and the right-click menu. Every button and slider is made through addButton or
 * addSlider, which size it, record it in buttons or sliders and forward its signals to the
 * window's own signals, so other code listens in one place. The window paints a plain gradient
 * until a skin draws it and lays out each bar when that bar is resized. eventFilter turns events
 * from the video surfaces, the background and the title label into signals or window presses.
 */
#include "app/tform1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include "context/context.h"
#include "skin/skin_metrics.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

// The object name lets other code look the label up with findChild.
QLabel* makeLabel(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

ButtonLabel* TForm1::addButton(QWidget* parent, const char* name, int id, const char* glyph) {
    auto* b = new ButtonLabel(id, parent);
    b->setObjectName(name);
    // The id indexes kButtonSizes, so it must lie inside that table; the id alone decides the
    // button's size.
    const PixelSize size = kButtonSizes[static_cast<std::size_t>(id)];
    b->resize(size.width, size.height);
    b->setAlignment(Qt::AlignCenter);
    // The glyph shows only while the skin has given the button no picture.
    b->setText(QString::fromUtf8(glyph));
    QPalette pal = b->palette();
    // Light text so the glyph reads against the dark gradient painted in paintEvent.
    pal.setColor(QPalette::WindowText, QColor(0xe6, 0xea, 0xf0));
    b->setPalette(pal);
    // Each button signal is forwarded to the window's signal of the same meaning, carrying the
    // button's id.
    connect(b, &ButtonLabel::hovered, this, &TForm1::buttonHovered);
    connect(b, &ButtonLabel::pressed, this, &TForm1::buttonPressed);
    connect(b, &ButtonLabel::released, this, &TForm1::buttonReleased);
    connect(b, &ButtonLabel::clicked, this, &TForm1::buttonClicked);
    // buttons keeps every button in creation order.
    buttons.push_back(b);
    return b;
}

SliderLabel* TForm1::addSlider(QWidget* parent, const char* name, int id, int w, int h) {
    auto* s = new SliderLabel(id, parent);
    s->setObjectName(name);
    s->resize(w, h);
    // The slider's down, moved and up signals are forwarded to the window's own signals in the
    // same way.
    connect(s, &SliderLabel::down, this, &TForm1::sliderDown);
    connect(s, &SliderLabel::moved, this, &TForm1::sliderMoved);
    connect(s, &SliderLabel::up, this, &TForm1::sliderUp);
    sliders.push_back(s);
    return s;
}

namespace {

// A bar's pieces: the stretched middle, the two ends, and the buttons kept at its right end.
struct BarParts {
    QLabel* middle;
    QLabel* leftEnd;
    QLabel* rightEnd;
    QList<QWidget*> rightButtons;
};

QLabel* barPiece(QWidget* bar, const char* name) {
    auto* l = new QLabel(bar);
    l->setObjectName(name);
    // Mouse tracking delivers moves over the piece even when no mouse button is held.
    l->setMouseTracking(true);
    return l;
}

}  // namespace

// The four lower views with their button bars; the layout shows one of them at a time.
void TForm1::createViewPanels() {
    // Each bar starts hidden at the idle width and panel-bar height, and its children are created
    // middle, left end, right end, the order layoutBar depends on.
    auto bar = [this](const char* name, const char* middle, const char* left, const char* right) {
        auto* w = new QWidget(this);
        w->setObjectName(name);
        w->resize(kIdleWidth, kPanelBarHeight);
        w->setMouseTracking(true);
        QLabel* m = barPiece(w, middle);
        // Only the middle stretches its picture to its size; the ends keep theirs.
        m->setScaledContents(true);
        barPiece(w, left);
        barPiece(w, right);
        // The window filters the bar's events, so each resize of the bar lays it out again through
        // layoutBar.
        w->installEventFilter(this);
        w->hide();
        return std::pair{w, m};
    };
    // Returns the bar and its middle piece; the library bar lists its end names in the other
    // order, which does not matter because layoutBar goes by creation order, not by name.
    std::tie(PLButtons, PLBG) = bar("PLButtons", "PLBG", "Image60", "Image61");
    std::tie(MLButtons, MLBG) = bar("MLButtons", "MLBG", "Image63", "Image62");
    std::tie(VButtons, VBG) = bar("VButtons", "VBG", "Image64", "Image65");
    std::tie(MGButtons, MGBG) = bar("MGButtons", "MGBG", "Image66", "Image67");
    // Playlist bar: sorts (year, genre, album, title, duration, artist, rating); import and
    // clear at the right end.
    const struct {
        QWidget* bar;
        const char* name;
        int id;
        const char* glyph;
        // Marks buttons that are packed against the right end piece instead of following the left
        // one.
        bool right;
    } barButtons[] = {
        {PLButtons, "Image32", 30, "Year", false},   {PLButtons, "Image33", 31, "Genre", false},
        {PLButtons, "Image34", 32, "Album", false},  {PLButtons, "Image35", 33, "Title", false},
        {PLButtons, "Image36", 34, "Time", false},   {PLButtons, "Image37", 35, "Artist", false},
        {PLButtons, "Image20", 56, "\u2605", false}, {PLButtons, "Image45", 43, "+", true},
        {PLButtons, "Image56", 67, "\u2715", true},  {MLButtons, "Image25", 21, "Genre", false},
        {MLButtons, "Image26", 22, "Album", false},  {MLButtons, "Image27", 23, "Artist", false},
        {MLButtons, "Image28", 24, "Year", false},   {MLButtons, "Image29", 25, "Title", false},
        {MLButtons, "Image30", 26, "Time", false},   {MLButtons, "Image46", 55, "\u2605", false},
        {VButtons, "Image39", 37, "Auto", false},    {VButtons, "Image40", 38, "4:3", false},
        {VButtons, "Image41", 39, "16:9", false},    {VButtons, "Image42", 40, "2.35", false},
        {VButtons, "Image43", 41, "OSD", false},     {VButtons, "Image44", 42, "", false},
        {MGButtons, "Image68", 70, "\u25c0", false}, {MGButtons, "Image69", 71, "\u25b6", false},
        {MGButtons, "Image70", 72, "\u21bb", false}, {MGButtons, "Image71", 73, "\u25a0", false},
    };
    // Buttons are created after the three pieces, so they come after them in the bar's child list.
    for (const auto& b : barButtons) {
        ButtonLabel* button = addButton(b.bar, b.name, b.id, b.glyph);
        // Kept as a dynamic property that layoutBar reads back.
        button->setProperty("rightEnd", b.right);
    }
    // Image44 is made with the others but starts hidden.
    findChild<ButtonLabel*>("Image44")->hide();

    edtMLibrary = new QWidget(this);
    edtMLibrary->setObjectName("edtMLibrary");
    // WA_OpaquePaintEvent tells Qt the widget paints its whole area, so Qt does not erase it
    // before each paint.
    edtMLibrary->setAttribute(Qt::WA_OpaquePaintEvent);
    edtMLibrary->hide();
    MLImage = new LibraryCanvas(edtMLibrary);
    MLImage->setObjectName("MLImage");
    MLLoading = makeLabel(edtMLibrary, "MLLoading", "");
    MLLoading->hide();
    MLScroll = new QScrollBar(Qt::Vertical, edtMLibrary);
    MLScroll->setObjectName("MLScroll");
    MGHouse = new QWidget(this);
    MGHouse->setObjectName("MGHouse");
    MGHouse->hide();
    WebBrowser = new QWidget(MGHouse);
    WebBrowser->setObjectName("WebBrowser");
    // The guide's browser fills the panel once it is made.
    for (QWidget* w : {MGHouse, WebBrowser}) {
        auto* fill = new QVBoxLayout(w);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    // WebBrowser fills MGHouse through MGHouse's layout.
    MGHouse->layout()->addWidget(WebBrowser);
}

// Buttons from the left end piece onwards, the ones marked for it against the right end piece.
void TForm1::layoutBar(QWidget* bar) {
    QList<QLabel*> pieces;
    // Direct children only, so labels nested deeper are not counted; the labels that are not
    // buttons are the pieces, in creation order.
    for (QLabel* l : bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<ButtonLabel*>(l)) {
            pieces.push_back(l);
        }
    }
    QLabel* middle = pieces.value(0);
    QLabel* left = pieces.value(1);
    QLabel* right = pieces.value(2);
    // A bar missing any piece is left as it is.
    if (!middle || !left || !right) {
        return;
    }
    const int w = bar->width(), h = bar->height();
    middle->setGeometry(0, 0, w, h);
    left->move(0, 0);
    right->move(w - right->width(), 0);
    // Left-side buttons start 2 pixels past the left end and sit 1 pixel apart: with a 40-wide end
    // and 30-wide buttons they go to x = 42, 73 and 104.
    int x = left->width() + 2;
    // Right-side buttons are placed from the right end inward, walking the list backwards so they
    // keep creation order from left to right: with w = 500, a 40-wide end and two 20-wide buttons,
    // xr starts at 458, the last button lands at 438 and the one before it at 417.
    int xr = w - right->width() - 2;
    QList<ButtonLabel*> own = bar->findChildren<ButtonLabel*>(Qt::FindDirectChildrenOnly);
    for (ButtonLabel* b : own) {
        if (!b->property("rightEnd").toBool()) {
            // Centred down the bar: for h = 24 and a 20-high button, y = 2.
            b->move(x, (h - b->height()) / 2);
            x += b->width() + 1;
        }
    }
    for (auto it = own.rbegin(); it != own.rend(); ++it) {
        if ((*it)->property("rightEnd").toBool()) {
            xr -= (*it)->width();
            (*it)->move(xr, (h - (*it)->height()) / 2);
            xr -= 1;
        }
    }
    // Keeps the stretched middle beneath the ends and every button.
    middle->lower();
}

// Buttons and sliders of the full-screen control bar, hidden until the bar shows.
void TForm1::createFullScreenBar() {
    const struct {
        const char* name;
        int id;
        const char* glyph;
    } bar[] = {{"Image47", 57, "\u2922"}, {"Image48", 58, "\u25c0\u25c0"},
               {"Image49", 59, "\u25b6"}, {"Image50", 60, "\u275a\u275a"},
               {"Image51", 61, "\u25a0"}, {"Image52", 62, "\u25b6\u25b6"},
               {"Image53", 63, "\u266a"}};
    for (const auto& b : bar) {
        // VHouse must already exist, so the constructor calls this only after creating it.
        addButton(VHouse, b.name, b.id, b.glyph)->hide();
    }
    Image55 = addSlider(VHouse, "Image55", 16, kFullSeekBarSize.width, kFullSeekBarSize.height);
    Image54 = addSlider(VHouse, "Image54", 17, kVolumeBarSize.width, kVolumeBarSize.height);
    Image55->hide();
    Image54->hide();
}

QAction* TForm1::addItem(QMenu* menu, const char* name, const char* caption, bool checkable,
                         bool checked) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    a->setCheckable(checkable);
    a->setChecked(checked);
    // Only checkable items report to menuCheckClicked; plain items get no connection here.
    if (checkable) {
        connect(a, &QAction::triggered, this, &TForm1::menuCheckClicked);
    }
    return a;
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("TForm1");
    setWindowTitle(kAppTitle);
    // Frameless, so there is no system title bar; moving the window is done by startSystemMove in
    // mousePressEvent.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(kIdleWidth, kIdleHeight);
    setFont(mainWindowFont());

    Image58 = makeLabel(this, "Image58", "");
    // Image58 covers the whole window; resizeEvent keeps it at full size, and eventFilter turns
    // its presses into window presses.
    Image58->setGeometry(rect());
    Image58->installEventFilter(this);
    setMouseTracking(true);
    Image58->setMouseTracking(true);
    lblCurrentFile = makeLabel(this, "lblCurrentFile", kAppTitle);
    lblCurrentFile->installEventFilter(this);
    lblProgress = makeLabel(this, "lblProgress", "00:00:00/00:00:00");
    lblStatus = makeLabel(this, "lblStatus", "");
    OSD1 = makeLabel(this, "OSD1", "");
    OSD2 = makeLabel(this, "OSD2", "");
    OSD1->hide();
    OSD2->hide();
    for (QLabel* l : {lblCurrentFile, lblProgress, lblStatus}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0xe6, 0xea, 0xf0));
        l->setPalette(pal);
    }
    lblCurrentFile->adjustSize();
    // Places the label by its own width: for a 400-wide window and a 100-wide label, x = 267 / 2 −
    // 50 + 33 = 116.
    lblCurrentFile->move((width() - 133) / 2 - lblCurrentFile->width() / 2 + 33, 8);

    // Title bar and transport. Glyphs stand in for the skin's pictures until a skin draws them.
    Image19 = addButton(this, "Image19", 0, "\u2013");
    Image18 = addButton(this, "Image18", 1, "\u25a1");
    Image = addButton(this, "Image", 2, "\u2715");
    Image59 = addButton(this, "Image59", 16, "\u2261");
    Image1 = addButton(this, "Image1", 9, "\u25b6");
    Image31 = addButton(this, "Image31", 10, "\u275a\u275a");
    Image31->hide();
    Image2 = addButton(this, "Image2", 11, "\u25a0");
    Image6 = addButton(this, "Image6", 8, "\u25c0\u25c0");
    Image3 = addButton(this, "Image3", 12, "\u25b6\u25b6");
    Image4 = addButton(this, "Image4", 13, "\u23cf");
    Image5 = addButton(this, "Image5", 14, "i");
    Image7 = addButton(this, "Image7", 7, "\u25a3");
    Image8 = addButton(this, "Image8", 6, "\u25d0");
    Image9 = addButton(this, "Image9", 5, "\u2261");
    Image12 = addButton(this, "Image12", 4, "\u2922");
    Image11 = addButton(this, "Image11", 68, "\u2699");
    Image14 = addButton(this, "Image14", 3, "\u2302");
    Image17 = addButton(this, "Image17", 15, "\u266a");
    Image21 = addButton(this, "Image21", 19, "Playlist");
    Image22 = addButton(this, "Image22", 20, "Library");
    Image38 = addButton(this, "Image38", 36, "Video");
    Image57 = addButton(this, "Image57", 69, "Guide");
    Image23 = addButton(this, "Image23", 27, "+");
    Image24 = addButton(this, "Image24", 28, "\u00d7");
    Image10 = makeLabel(this, "Image10", "");
    Image13 = makeLabel(this, "Image13", "");
    Image10->resize(kSpacerSize.width, kSpacerSize.height);
    Image13->resize(kSpacerSize.width, kSpacerSize.height);
    Image15 = addSlider(this, "Image15", 0, kSeekBarSize.width, kSeekBarSize.height);
    Image16 = addSlider(this, "Image16", 1, kVolumeBarSize.width, kVolumeBarSize.height);
    // Runs before VHouse is created; the panels it builds do not use VHouse.
    createViewPanels();

    // The video area and the engine's drawing surface exist before any engine starts: the
    // engine needs a real native window.
    VHouse = new QWidget(this);
    VHouse->setObjectName("VHouse");
    VHouse->setAutoFillBackground(true);
    QPalette black = VHouse->palette();
    black.setColor(QPalette::Window, Qt::black);
    VHouse->setPalette(black);
    VHouse->hide();
    VImage = makeLabel(VHouse, "VImage", "");
    DImage = makeLabel(VHouse, "DImage", "");
    DImage->setScaledContents(true);
    DImage->hide();
    VideoPanel = new QWidget(VHouse);
    VideoPanel->setObjectName("VideoPanel");
    // WA_NativeWindow gives the panel its own native window, and WA_DontCreateNativeAncestors
    // stops Qt from making VHouse native as well.
    VideoPanel->setAttribute(Qt::WA_NativeWindow);
    VideoPanel->setAttribute(Qt::WA_DontCreateNativeAncestors);
    VideoPanel->setAutoFillBackground(true);
    QPalette key = VideoPanel->palette();
    // Dark grey fill where the panel draws nothing.
    key.setColor(QPalette::Window, QColor(0x10, 0x10, 0x10));
    VideoPanel->setPalette(key);
    VideoPanel->hide();
    // winId() makes the native window now, while the panel is still hidden.
    VideoPanel->winId();
    for (QWidget* w : {static_cast<QWidget*>(VImage), static_cast<QWidget*>(DImage), VideoPanel}) {
        w->setMouseTracking(true);
        // Filtered so mouse events, and for VideoPanel native window changes, reach eventFilter.
        w->installEventFilter(this);
    }
    createFullScreenBar();

    Buffer = new QWidget(this);
    Buffer->setObjectName("Buffer");
    Buffer->setAttribute(Qt::WA_NativeWindow);
    Buffer->setAttribute(Qt::WA_DontCreateNativeAncestors);
    Buffer->setAutoFillBackground(true);
    Buffer->setPalette(key);
    // A hidden 9×9 native surface, made like VideoPanel and filled the same colour.
    Buffer->setGeometry(0, 0, 9, 9);
    Buffer->hide();
    Buffer->winId();
    Timere = new QTimer(this);
    Timere->setObjectName("Timere");
    // Timere and Timer tick once a second; Timers, Timerf and TimerOSD get no interval here, so
    // they keep Qt's default of 0 until one is set.
    Timere->setInterval(1000);
    ScanBound = new QTimer(this);
    ScanBound->setObjectName("ScanBound");
    // ScanBound fires once each time it is started.
    ScanBound->setSingleShot(true);

    edtPlaylist = new PlaylistBox(this);
    edtPlaylist->setObjectName("edtPlaylist");
    edtPlaylist->setFrameShape(QFrame::NoFrame);
    edtPlaylist->hide();

    Timer = new QTimer(this);
    Timer->setObjectName("Timer");
    Timer->setInterval(1000);
    Timers = new QTimer(this);
    Timers->setObjectName("Timers");
    Timerf = new QTimer(this);
    Timerf->setObjectName("Timerf");
    TimerOSD = new QTimer(this);
    TimerOSD->setObjectName("TimerOSD");
    Action1 = new QAction("Video", this);
    Action1->setObjectName("Action1");
    Action2 = new QAction("Playlist", this);
    Action2->setObjectName("Action2");
    Action3 = new QAction("Media Guide", this);
    Action3->setObjectName("Action3");

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    ImportFiles1 = addItem(PopupMenu, "ImportFiles1", "Import Files", false, false);
    DeleteItem1 = addItem(PopupMenu, "DeleteItem1", "Remove Playlist Item", false, false);
    PopupMenu->addSeparator();
    RepeatMedia1 = addItem(PopupMenu, "RepeatMedia1", "Repeat Media", true, true);
    ClearPlaylistonfileOpen1 =
        addItem(PopupMenu, "ClearPlaylistonfileOpen1", "Clear Playlist on file Open", true, true);
    RememberPlaylist1 = addItem(PopupMenu, "RememberPlaylist1", "Remember Playlist", true, true);
    OnTopwhileplayig1 = addItem(PopupMenu, "OnTopwhileplayig1", "OnTop while playig", true, true);
    MinimizeToSystemTray1 =
        addItem(PopupMenu, "MinimizeToSystemTray1", "Minimize To System Tray", true, true);
    EnableOnScreenDisplay1 =
        addItem(PopupMenu, "EnableOnScreenDisplay1", "Enable OnScreen Display", true, true);
    ResizeFormforVideo1 =
        addItem(PopupMenu, "ResizeFormforVideo1", "Resize Form for Video", true, false);

    AspectRatio1 = PopupMenu->addMenu("Aspect Ratio");
    AspectRatio1->setObjectName("AspectRatio1");
    // The action group is exclusive by default, so checking one aspect item unchecks the others;
    // the channel group below works the same way.
    auto* aspects = new QActionGroup(this);
    AutoDetect1 = addItem(AspectRatio1, "AutoDetect1", "Auto Detect", true, true);
    Force431 = addItem(AspectRatio1, "Force431", "Force 4:3", true, false);
    Force1691 = addItem(AspectRatio1, "Force1691", "Force 16:9", true, false);
    Force1 = addItem(AspectRatio1, "Force1", "Force 2.35:1", true, false);
    for (QAction* a : {AutoDetect1, Force431, Force1691, Force1}) {
        aspects->addAction(a);
    }
    AudioChannels1 = PopupMenu->addMenu("Audio Channels");
    AudioChannels1->setObjectName("AudioChannels1");
    auto* channels = new QActionGroup(this);
    N2ChannelsStereo1 =
        addItem(AudioChannels1, "N2ChannelsStereo1", "2 Channels (Stereo)", true, true);
    N4ChannelsSurround1 =
        addItem(AudioChannels1, "N4ChannelsSurround1", "4 Channels (Surround)", true, false);
    Full51Channel1 = addItem(AudioChannels1, "Full51Channel1", "Full 5.1 Channel", true, false);
    for (QAction* a : {N2ChannelsStereo1, N4ChannelsSurround1, Full51Channel1}) {
        channels->addAction(a);
    }
    PopupMenu->addSeparator();
    ShowPlaylist1 = addItem(PopupMenu, "ShowPlaylist1", "Show Playlist Editor", false, false);
    ClearPlaylist1 = addItem(PopupMenu, "ClearPlaylist1", "Clear Playlist", false, false);
    StartupWizard1 = addItem(PopupMenu, "StartupWizard1", "Startup Wizard", false, false);
    Preferences1 = addItem(PopupMenu, "Preferences1", "Preferences", false, false);
    PopupMenu->addSeparator();
    CheckforUpdates1 = addItem(PopupMenu, "CheckforUpdates1", "Check for Updates", false, false);
    BriskPlayerOnline1 =
        addItem(PopupMenu, "BriskPlayerOnline1", "Brisk Player Online", false, false);
    About1 = addItem(PopupMenu, "About1", "About", false, false);
}

// The seven checkable items of the top menu, in menu order; the two submenus' items are not
// included.
QList<QAction*> TForm1::mirroredItems() const {
    return {RepeatMedia1,          ClearPlaylistonfileOpen1, RememberPlaylist1,  OnTopwhileplayig1,
            MinimizeToSystemTray1, EnableOnScreenDisplay1,   ResizeFormforVideo1};
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The base handler runs first, so receivers of shown see the widget already shown.
    emit shown();
}

void TForm1::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    emit hidden();
}

void TForm1::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    emit closed();
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Image58 is resized before resized is emitted, so receivers see the background at the new
    // size.
    Image58->setGeometry(rect());
    emit resized();
}

void TForm1::paintEvent(QPaintEvent*) {
    // Plain face until the skin draws the window.
    QPainter p(this);
    // Vertical gradient from the top edge to the bottom edge.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x3a, 0x42, 0x52));
    g.setColorAt(1, QColor(0x1c, 0x20, 0x28));
    p.fillRect(rect(), g);
    p.setPen(QColor(0x55, 0x60, 0x74));
    // Shrinking the rectangle by one pixel keeps the one-pixel border inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TForm1::mouseMoveEvent(QMouseEvent* e) {
    // Any move over the bare window reports -1, as the small windows do for their backgrounds.
    emit buttonHovered(-1);
    QWidget::mouseMoveEvent(e);
}

void TForm1::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        // A right press opens the menu at the pointer, and the base handler is not called for any
        // press.
        PopupMenu->popup(e->globalPosition().toPoint());
    } else if (e->button() == Qt::LeftButton && windowHandle()) {
        // windowHandle() is null until the native window exists, so no move is started before
        // then.
        windowHandle()->startSystemMove();
    }
}

void TForm1::dragEnterEvent(QDragEnterEvent* e) {
    // Drags are accepted only when they carry URLs, and Qt delivers drops only for accepted drags.
    if (e->mimeData()->hasUrls()) {
        e->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* e) {
    QList<QUrl> urls = e->mimeData()->urls();
    e->acceptProposedAction();
    emit filesDropped(urls);
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
    // The three video surfaces map to 0, 1 and 2, and anything else to -1.
    const int surface = watched == VImage       ? 0
                        : watched == DImage     ? 1
                        : watched == VideoPanel ? 2
                                                : -1;
    if (surface >= 0) {
        switch (e->type()) {
            case QEvent::WinIdChange:
                // Only VideoPanel's native window change is reported.
                if (surface == 2) {
                    emit videoPanelReplaced();
                }
                break;
            case QEvent::MouseMove:
                // The second argument is 0 for a move, 1 for a press and 2 for a double click.
                emit videoAreaMouse(surface, 0);
                break;
            case QEvent::MouseButtonPress:
                emit videoAreaMouse(surface, 1);
                break;
            case QEvent::MouseButtonDblClick:
                emit videoAreaMouse(surface, 2);
                // Double clicks are consumed, while moves and presses also go on to the surface.
                return true;
            default:
                break;
        }
        return false;
    }
    // A bar's resize lays the bar out again and still reaches the bar afterwards.
    if (e->type() == QEvent::Resize && (watched == PLButtons || watched == MLButtons ||
                                        watched == VButtons || watched == MGButtons)) {
        layoutBar(static_cast<QWidget*>(watched));
    }
    if ((watched == Image58 || watched == lblCurrentFile) &&
        e->type() == QEvent::MouseButtonPress) {
        // Presses on the background or the title label act as presses on the window, so right
        // opens the menu and left moves it, and the event goes no further.
        mousePressEvent(static_cast<QMouseEvent*>(e));
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace brisk
