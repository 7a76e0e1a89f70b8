/*
 * Sets one title text in several places: the application display name, the main window title, the
 * centred label over the window and, when shell integration exists, the tray tip.
 */
#include "app/title.h"

#include <QGuiApplication>

#include "app/shell_input.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "platform/text.h"

namespace brisk {

// Integer division truncates each half: a 533-wide window and a 100-wide label give 400 / 2 - 50 +
// 33 = 183.
int titleLabelLeft(int windowWidth, int labelWidth) {
    return (windowWidth - 133) / 2 - labelWidth / 2 + 33;
}

void setTitle(Windows& windows, const std::string& text) {
    QString title = displayText(text);
    QGuiApplication::setApplicationDisplayName(title);
    TForm1& form = *windows.form1;
    form.setWindowTitle(title);
    form.lblCurrentFile->setText(title.left(50));
    // Resized to the cut text first, so the centring uses its real width.
    form.lblCurrentFile->adjustSize();
    form.lblCurrentFile->move(titleLabelLeft(form.width(), form.lblCurrentFile->width()), 8);
    if (ShellIntegration* shell = shellIntegration(windows)) {
        shell->setTrayTip(title);
    }
}

}  // namespace brisk
