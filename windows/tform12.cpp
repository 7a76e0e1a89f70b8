/*
 * Builds the About box as a three-tab widget: one page of labels with the title, version and
 * release line, and two read-only text views holding the release history and the licence.
 * showEvent places the box in the middle of its screen each time it is shown.
 */
#include "windows/tform12.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "windows/controls.h"
#include "windows/window_frame.h"

namespace brisk {

namespace {

constexpr const char* kHistory =
    "v2.0.0.2 - December 2026\n"
    "- Start-up wizard and update reminder.\n"
    "- Video colour controls and equaliser presets.\n"
    "- Snapshots in PNG, BMP, JPEG and GIF.\n"
    "\n"
    "v1.5.0.0 - June 2026\n"
    "- Media library with ratings and tiles.\n"
    "- Bookmarks and per-file memory.\n"
    "\n"
    "v1.0.0.0 - January 2026\n"
    "- First release: skinned player, playlist, full screen.\n";

constexpr const char* kLicence =
    "Copyright (c) 2026 the Brisk Player team\n"
    "\n"
    "Permission is granted, free of charge, to anyone who obtains a copy of this program "
    "and its files to use, copy, change, merge, publish and pass on copies of it, and to "
    "let others do so, provided that this notice is kept in every copy or substantial "
    "part of the program.\n"
    "\n"
    "The program is provided as it is, without warranty of any kind. In no event shall "
    "the Brisk Player team be liable for any claim, damage or other liability arising "
    "from the program or its use.\n";

// Every label on the About page starts 16 pixels in and is 260 wide; the texts are plain ASCII, so
// Latin-1 decoding keeps them as written.
QLabel* label(QWidget* parent, const char* name, const char* text, int y, int h) {
    return placeLabel(parent, name, QString::fromLatin1(text), 16, y, 260, h);
}

QPlainTextEdit* memo(const char* name, const char* text) {
    // Created without a parent; addTab later makes the tab widget its owner.
    auto* m = new QPlainTextEdit(QString::fromLatin1(text));
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    // Keeps the scroll bar visible whether or not the text overflows.
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return m;
}

}  // namespace

TForm12::TForm12(QWidget* parent) : QWidget(parent) {
    setUpDialogWindow(this, QStringLiteral("TForm12"), QStringLiteral("About"), 309, 195, true);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(4, 4, 301, 187);

    // Also has no parent until addTab takes it.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    Label1 = label(TabSheet1, "Label1", "About Brisk Player", 16, 26);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(19);
    title.setBold(true);
    Label1->setFont(title);
    Label2 = label(TabSheet1, "Label2", "Version: v2.0.0.2", 56, 18);
    Label3 = label(TabSheet1, "Label3", "Released: December 2026", 78, 18);
    Label4 = label(TabSheet1, "Label4", "Made by the Brisk Player team", 100, 18);

    // The memos are the pages themselves, so they fill them.
    Memo2 = memo("Memo2", kHistory);
    Memo1 = memo("Memo1", kLicence);

    PageControl1->addTab(TabSheet1, QStringLiteral("About"));
    PageControl1->addTab(Memo2, QStringLiteral("History"));
    PageControl1->addTab(Memo1, QStringLiteral("License"));
}

void TForm12::showEvent(QShowEvent* e) {
    const QRect screen = screenArea(*this);
    const QRect frame = frameGeometry();
    // Centres the outer frame, not just the client area: with a screen area at 0, 0 of 1920 by
    // 1080 and a frame of 320 by 230, the box moves to 800, 425.
    move(screen.x() + (screen.width() - frame.width()) / 2,
         screen.y() + (screen.height() - frame.height()) / 2);
    QWidget::showEvent(e);
}

}  // namespace brisk
