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

    Image1 = makeLabel(this, "Image1", "");
    Image31 = makeLabel(this, "Image31", "");
    Image31->hide();

    // The video area and the engine's drawing surface exist before any engine starts: the
    // engine needs a real native window.
    VHouse = new QWidget(this);
    VHouse->setObjectName("VHouse");
    VHouse->setAutoFillBackground(true);
    QPalette black = VHouse->palette();
    black.setColor(QPalette::Window, Qt::black);
    VHouse->setPalette(black);
    VHouse->hide();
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
    Image1->setGeometry(16, height() - 30, 50, 50);
    Image31->setGeometry(16, height() - 30, 50, 50);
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
