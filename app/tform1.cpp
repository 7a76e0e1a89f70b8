#include "app/tform1.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "app/context.h"

namespace brisk {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

ButtonLabel* TForm1::addButton(QWidget* parent, const char* name, int id, int w, int h,
                               const char* glyph) {
    auto* b = new ButtonLabel(id, parent);
    b->setObjectName(name);
    b->resize(w, h);
    b->setAlignment(Qt::AlignCenter);
    b->setText(QString::fromUtf8(glyph));
    QPalette pal = b->palette();
    pal.setColor(QPalette::WindowText, QColor(0xe6, 0xea, 0xf0));
    b->setPalette(pal);
    connect(b, &ButtonLabel::hovered, this, &TForm1::buttonHovered);
    connect(b, &ButtonLabel::pressed, this, &TForm1::buttonPressed);
    connect(b, &ButtonLabel::released, this, &TForm1::buttonReleased);
    connect(b, &ButtonLabel::clicked, this, &TForm1::buttonClicked);
    buttons.push_back(b);
    return b;
}

// The four lower views with their button bars; the layout shows one of them at a time.
void TForm1::createViewPanels() {
    auto bar = [this](const char* name) {
        auto* w = new QWidget(this);
        w->setObjectName(name);
        w->setFixedHeight(17);
        w->hide();
        return w;
    };
    PLButtons = bar("PLButtons");
    MLButtons = bar("MLButtons");
    VButtons = bar("VButtons");
    MGButtons = bar("MGButtons");
    // Playlist bar: sorts (year, genre, album, title, duration, artist, rating), import, clear.
    const struct {
        const char* name;
        int id;
        const char* glyph;
    } playlistBar[] = {{"Image32", 30, "Y"},      {"Image33", 31, "G"}, {"Image34", 32, "A"},
                       {"Image35", 33, "T"},      {"Image36", 34, "D"}, {"Image37", 35, "R"},
                       {"Image20", 56, "\u2605"}, {"Image45", 43, "+"}, {"Image56", 67, "\u2715"}};
    int x = 0;
    for (const auto& b : playlistBar) {
        addButton(PLButtons, b.name, b.id, 17, 17, b.glyph)->move(x, 0);
        x += 19;
    }
    // Library bar: sorts (genre, album, artist, year, title, duration, rating).
    const struct {
        const char* name;
        int id;
    } libraryBar[] = {{"Image25", 21}, {"Image26", 22}, {"Image27", 23}, {"Image28", 24},
                      {"Image29", 25}, {"Image30", 26}, {"Image46", 55}};
    x = 0;
    for (const auto& b : libraryBar) {
        addButton(MLButtons, b.name, b.id, 17, 17)->move(x, 0);
        x += 19;
    }
    // Video bar: aspect buttons, the on-screen display switch, and one without a job.
    const struct {
        const char* name;
        int id;
    } videoBar[] = {{"Image39", 37}, {"Image40", 38}, {"Image41", 39},
                    {"Image42", 40}, {"Image43", 41}, {"Image44", 42}};
    x = 0;
    for (const auto& b : videoBar) {
        addButton(VButtons, b.name, b.id, 17, 17)->move(x, 0);
        x += 19;
    }
    findChild<ButtonLabel*>("Image44")->hide();
    const struct {
        const char* name;
        int id;
    } guideBar[] = {{"Image68", 70}, {"Image69", 71}, {"Image70", 72}, {"Image71", 73}};
    x = 0;
    for (const auto& b : guideBar) {
        addButton(MGButtons, b.name, b.id, 17, 17)->move(x, 0);
        x += 19;
    }

    edtMLibrary = new QWidget(this);
    edtMLibrary->setObjectName("edtMLibrary");
    edtMLibrary->setAttribute(Qt::WA_OpaquePaintEvent);
    edtMLibrary->hide();
    MLImage = makeLabel(edtMLibrary, "MLImage", "");
    MLLoading = makeLabel(edtMLibrary, "MLLoading", "");
    MLScroll = new QScrollBar(Qt::Vertical, edtMLibrary);
    MLScroll->setObjectName("MLScroll");
    MGHouse = new QWidget(this);
    MGHouse->setObjectName("MGHouse");
    MGHouse->hide();
    WebBrowser = new QWidget(MGHouse);
    WebBrowser->setObjectName("WebBrowser");
}

QAction* TForm1::addItem(QMenu* menu, const char* name, const char* caption, bool checkable,
                         bool checked) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    a->setCheckable(checkable);
    a->setChecked(checked);
    if (checkable) {
        connect(a, &QAction::triggered, this, &TForm1::menuCheckClicked);
    }
    return a;
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("TForm1");
    setWindowTitle(kAppTitle);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(kIdleWidth, kIdleHeight);
    QFont f("Arial");
    setFont(f);

    Image58 = makeLabel(this, "Image58", "");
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
    lblCurrentFile->move((width() - 133) / 2 - lblCurrentFile->width() / 2 + 33, 8);

    // Title bar and transport. Glyphs stand in for the skin's pictures until a skin draws them.
    Image19 = addButton(this, "Image19", 0, 25, 25, "\u2013");
    Image18 = addButton(this, "Image18", 1, 25, 25, "\u25a1");
    Image = addButton(this, "Image", 2, 25, 25, "\u2715");
    Image59 = addButton(this, "Image59", 16, 25, 25, "\u2261");
    Image1 = addButton(this, "Image1", 9, 50, 50, "\u25b6");
    Image31 = addButton(this, "Image31", 10, 50, 50, "\u275a\u275a");
    Image31->hide();
    Image2 = addButton(this, "Image2", 11, 33, 40, "\u25a0");
    Image6 = addButton(this, "Image6", 8, 33, 40, "\u25c0\u25c0");
    Image3 = addButton(this, "Image3", 12, 33, 40, "\u25b6\u25b6");
    Image4 = addButton(this, "Image4", 13, 33, 40, "\u23cf");
    Image5 = addButton(this, "Image5", 14, 33, 40, "i");
    Image7 = addButton(this, "Image7", 7, 33, 40, "\u25a3");
    Image8 = addButton(this, "Image8", 6, 33, 40, "\u25d0");
    Image9 = addButton(this, "Image9", 5, 33, 40, "\u2261");
    Image12 = addButton(this, "Image12", 4, 33, 40, "\u2922");
    Image11 = addButton(this, "Image11", 68, 33, 40, "\u2699");
    Image14 = addButton(this, "Image14", 3, 38, 33, "\u2302");
    Image17 = addButton(this, "Image17", 15, 17, 15, "\u266a");
    Image21 = addButton(this, "Image21", 19, 60, 17, "Playlist");
    Image22 = addButton(this, "Image22", 20, 60, 17, "Library");
    Image38 = addButton(this, "Image38", 36, 60, 17, "Video");
    Image57 = addButton(this, "Image57", 69, 60, 17, "Guide");
    Image23 = addButton(this, "Image23", 27, 17, 17, "+");
    Image24 = addButton(this, "Image24", 28, 17, 17, "\u00d7");
    Image15 = makeLabel(this, "Image15", "");
    Image16 = makeLabel(this, "Image16", "");
    for (QLabel* bar : {Image15, Image16}) {
        bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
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
    VideoPanel->setAttribute(Qt::WA_NativeWindow);
    VideoPanel->setAttribute(Qt::WA_DontCreateNativeAncestors);
    VideoPanel->setAutoFillBackground(true);
    QPalette key = VideoPanel->palette();
    key.setColor(QPalette::Window, QColor(0x10, 0x10, 0x10));
    VideoPanel->setPalette(key);
    VideoPanel->hide();
    VideoPanel->winId();

    Buffer = new QWidget(this);
    Buffer->setObjectName("Buffer");
    Buffer->setAttribute(Qt::WA_NativeWindow);
    Buffer->setAttribute(Qt::WA_DontCreateNativeAncestors);
    Buffer->setAutoFillBackground(true);
    Buffer->setPalette(key);
    Buffer->setGeometry(0, 0, 9, 9);
    Buffer->hide();
    Buffer->winId();
    Timere = new QTimer(this);
    Timere->setObjectName("Timere");
    Timere->setInterval(1000);
    ScanBound = new QTimer(this);
    ScanBound->setObjectName("ScanBound");
    ScanBound->setSingleShot(true);

    edtPlaylist = new QListWidget(this);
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

QList<QAction*> TForm1::mirroredItems() const {
    return {RepeatMedia1,          ClearPlaylistonfileOpen1, RememberPlaylist1,  OnTopwhileplayig1,
            MinimizeToSystemTray1, EnableOnScreenDisplay1,   ResizeFormforVideo1};
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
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
    // Controls stay anchored to the bottom edge until the skin lays the window out.
    Image58->setGeometry(rect());
    lblProgress->setGeometry(16, height() - 52, 200, 18);
    lblStatus->setGeometry(220, height() - 52, 240, 18);
    // Title bar on the right, transport along the bottom, view tabs above it.
    Image->move(width() - 30, 4);
    Image18->move(width() - 56, 4);
    Image19->move(width() - 82, 4);
    Image59->move(5, 4);
    int bottom = height() - 48;
    Image1->move(10, bottom - 5);
    Image31->move(10, bottom - 5);
    int x = 64;
    for (ButtonLabel* b :
         {Image2, Image6, Image3, Image4, Image5, Image7, Image8, Image9, Image12, Image11}) {
        b->move(x, bottom);
        x += 35;
    }
    Image14->move(width() - 44, bottom + 4);
    Image15->setGeometry(10, bottom - 22, width() - 130, 14);
    Image17->move(width() - 114, bottom - 22);
    Image16->setGeometry(width() - 92, bottom - 20, 81, 10);
    int tab = 10;
    for (ButtonLabel* b : {Image21, Image22, Image38, Image57}) {
        b->move(tab, bottom - 42);
        tab += 62;
    }
    Image23->move(width() - 46, bottom - 42);
    Image24->move(width() - 27, bottom - 42);
}

void TForm1::paintEvent(QPaintEvent*) {
    // Plain face until the skin draws the window.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x3a, 0x42, 0x52));
    g.setColorAt(1, QColor(0x1c, 0x20, 0x28));
    p.fillRect(rect(), g);
    p.setPen(QColor(0x55, 0x60, 0x74));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TForm1::mouseMoveEvent(QMouseEvent* e) {
    emit buttonHovered(-1);
    QWidget::mouseMoveEvent(e);
}

void TForm1::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        PopupMenu->popup(e->globalPosition().toPoint());
    } else if (e->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == Image58 || watched == lblCurrentFile) &&
        e->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent*>(e));
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace brisk
