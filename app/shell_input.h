#pragma once

#include <QCheckBox>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QSystemTrayIcon;

namespace brisk {

struct AppContext;
struct Windows;
enum class KeyAction;

// What reaches the main window from outside its buttons: keys (seen before its controls),
// dropped files, the minimise question's answers and the notification-area icon.
class ShellIntegration : public QObject {
    Q_OBJECT
public:
    ShellIntegration(AppContext& ctx, Windows& windows);

    void runKey(KeyAction action);
    void dropFiles(const QList<QUrl>& urls);
    // Dispatcher code 0.
    void minimise();
    void goToTray();
    bool inTray() const { return tray_ != nullptr; }
    void setTrayTip(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void leaveTray();
    void answerMinimiseQuestion(bool yes);

    AppContext& ctx_;
    Windows& windows_;
    QSystemTrayIcon* tray_ = nullptr;
    // The minimise question's parts.
    QPointer<QWidget> question_;
    QPointer<QWidget> yes_;
    QPointer<QWidget> no_;
    QPointer<QWidget> dontAsk_;
    QPointer<QCheckBox> dontAskBox_;
    // The key press being passed up to the parents, until its release.
    const QEvent* lastKey_ = nullptr;
    int lastKeyCode_ = 0;
};

// The main window's shell integration, once wired.
ShellIntegration* shellIntegration(Windows& windows);

}  // namespace brisk
