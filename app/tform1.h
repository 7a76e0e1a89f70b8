#pragma once

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QWidget>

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
    QLabel* Image1;       // play
    QLabel* Image31;      // pause
    QWidget* VHouse;      // video area
    QWidget* VideoPanel;  // native window the engine draws into
    QTimer* Timer;        // position polling
    QWidget* Buffer;      // hidden native window for the scanning engine
    QTimer* Timere;       // the scanning engine's position polling
    QTimer* ScanBound;    // ends a scan that takes too long
    QListWidget* edtPlaylist;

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

    // The check items mirrored into the preferences window, in menu order.
    QList<QAction*> mirroredItems() const;

signals:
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
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QAction* addItem(QMenu* menu, const char* name, const char* caption, bool checkable,
                     bool checked);
};

}  // namespace brisk
