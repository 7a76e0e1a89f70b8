#pragma once

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "library/library_canvas.h"
#include "playlist/playlist_box.h"
#include "windows/button_label.h"
#include "windows/slider_label.h"

namespace brisk {

// The main window: borderless, skinned, with the popup menu whose check items hold settings.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QLabel* Image58;  // background
    QLabel* lblCurrentFile;
    QLabel* lblProgress;
    QLabel* lblStatus;
    QLabel* OSD1;
    QLabel* OSD2;
    // Skinned buttons, by the numbers of the command map.
    ButtonLabel* Image19;         // 0 minimise
    ButtonLabel* Image18;         // 1 full screen
    ButtonLabel* Image;           // 2 close (save and exit)
    ButtonLabel* Image14;         // 3 product web page
    ButtonLabel* Image12;         // 4 full screen
    ButtonLabel* Image9;          // 5 controls window, equalizer
    ButtonLabel* Image8;          // 6 controls window, colours
    ButtonLabel* Image7;          // 7 snapshot options
    ButtonLabel* Image6;          // 8 previous
    ButtonLabel* Image1;          // 9 play
    ButtonLabel* Image31;         // 10 pause
    ButtonLabel* Image2;          // 11 stop
    ButtonLabel* Image3;          // 12 next
    ButtonLabel* Image4;          // 13 open files
    ButtonLabel* Image5;          // 14 media info
    ButtonLabel* Image17;         // 15 mute
    ButtonLabel* Image59;         // 16 popup menu
    ButtonLabel* Image21;         // 19 playlist view
    ButtonLabel* Image22;         // 20 media library view
    ButtonLabel* Image38;         // 36 video view
    ButtonLabel* Image57;         // 69 media guide view
    ButtonLabel* Image23;         // 27 bookmark
    ButtonLabel* Image24;         // 28 clear bookmarks
    ButtonLabel* Image11;         // 68 preferences
    QList<ButtonLabel*> buttons;  // every skinned button, the bars' buttons included
    QLabel* Image10;              // end pieces of the transport row
    QLabel* Image13;
    SliderLabel* Image15;  // position slider
    SliderLabel* Image16;  // volume slider
    SliderLabel* Image54;  // full-screen bar: volume
    SliderLabel* Image55;  // full-screen bar: position
    QList<SliderLabel*> sliders;
    QWidget* PLButtons;
    QWidget* MLButtons;
    QWidget* VButtons;
    QWidget* MGButtons;
    // The bars' stretched middles and their end pieces.
    QLabel* PLBG;
    QLabel* MLBG;
    QLabel* VBG;
    QLabel* MGBG;
    QWidget* edtMLibrary;
    LibraryCanvas* MLImage;
    QLabel* MLLoading;
    QScrollBar* MLScroll;
    QLabel* VImage;
    QLabel* DImage;
    QWidget* MGHouse;
    QWidget* WebBrowser;
    QTimer* Timers;       // snapshot saving
    QTimer* Timerf;       // full-screen bar
    QTimer* TimerOSD;     // on-screen display
    QAction* Action1;     // video view
    QAction* Action2;     // playlist view
    QAction* Action3;     // media guide view
    QWidget* VHouse;      // video area
    QWidget* VideoPanel;  // native window the engine draws into
    QTimer* Timer;        // position polling
    QWidget* Buffer;      // hidden native window for the scanning engine
    QTimer* Timere;       // the scanning engine's position polling
    QTimer* ScanBound;    // ends a scan that takes too long
    PlaylistBox* edtPlaylist;

    QMenu* PopupMenu;
    QAction* ImportFiles1;
    QAction* DeleteItem1;
    QAction* RepeatMedia1;
    QAction* ClearPlaylistonfileOpen1;
    QAction* RememberPlaylist1;
    QAction* OnTopwhileplayig1;
    QAction* MinimizeToSystemTray1;
    QAction* EnableOnScreenDisplay1;
    QAction* ResizeFormforVideo1;
    QMenu* AspectRatio1;
    QAction* AutoDetect1;
    QAction* Force431;
    QAction* Force1691;
    QAction* Force1;
    QMenu* AudioChannels1;
    QAction* N2ChannelsStereo1;
    QAction* N4ChannelsSurround1;
    QAction* Full51Channel1;
    QAction* ShowPlaylist1;
    QAction* ClearPlaylist1;
    QAction* StartupWizard1;
    QAction* Preferences1;
    QAction* CheckforUpdates1;
    QAction* BriskPlayerOnline1;
    QAction* About1;

    // Places a bar's pieces and buttons for its width.
    void layoutBar(QWidget* bar);

    // The check items mirrored into the preferences window, in menu order.
    QList<QAction*> mirroredItems() const;

signals:
    void buttonHovered(int id);  // -1: the background
    void buttonPressed(int id);
    void buttonReleased(int id);
    void buttonClicked(int id);
    void sliderDown(int id, int x, int y);
    void sliderMoved(int id, int x, int y);
    void sliderUp(int id, int x, int y);
    void resized();
    // Mouse over the video area: surface 0 the backdrop, 1 the still picture, 2 the engine's
    // panel; kind 0 move, 1 press, 2 double click.
    void videoAreaMouse(int surface, int kind);
    void filesDropped(const QList<QUrl>& urls);
    // The engine's panel has a new native window; a running engine draws into the old one.
    void videoPanelReplaced();
    void shown();
    void hidden();
    void menuCheckClicked();
    void closed();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ButtonLabel* addButton(QWidget* parent, const char* name, int id, const char* glyph = "");
    SliderLabel* addSlider(QWidget* parent, const char* name, int id, int w, int h);
    void createViewPanels();
    void createFullScreenBar();
    QAction* addItem(QMenu* menu, const char* name, const char* caption, bool checkable,
                     bool checked);
};

}  // namespace brisk
