/*
 * Builds the translation-sharing notice: an information icon, a line of text, a link-styled label,
 * and an OK button that closes the window. The window watches the link label itself and turns a
 * completed left click on it into linkClicked.
 */
#include "windows/tform13.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

#include "windows/window_frame.h"

namespace brisk {

TForm13::TForm13(QWidget* parent) : QWidget(parent) {
    setUpDialogWindow(this, QStringLiteral("TForm13"), QStringLiteral("Share Translations"), 454,
                      184, true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(20, 24, 49, 41);
    Image1->setAlignment(Qt::AlignCenter);
    // The style's information icon, drawn at 36 by 36 and centred in its 49 by 41 label.
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(36, 36));

    Label1 = new QLabel(
        QStringLiteral("To share the Brisk Player translation that you created then"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(88, 30, 350, 18);

    Label2 =
        new QLabel(QStringLiteral("Share your translation on the Brisk Player web site"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(88, 60, 350, 18);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    QPalette pal = Label2->palette();
    // Dark blue bold text and a pointing hand make the label look like a link; the filter
    // installed next makes it act like one.
    pal.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    Label2->setPalette(pal);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(189, 136, 75, 28);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

bool TForm13::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release counts only inside the label, so pressing and then dragging off cancels the
        // click; a handled click is consumed.
        if (mouse->button() == Qt::LeftButton &&
            Label2->rect().contains(mouse->position().toPoint())) {
            emit linkClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace brisk
