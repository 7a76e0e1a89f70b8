// Draws the program icon used for file associations.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 48);
    face.setColorAt(0, QColor(0x4f, 0x9d, 0xf0));
    face.setColorAt(1, QColor(0x1b, 0x4f, 0xa8));
    QPainterPath square;
    square.addRoundedRect(QRectF(2, 2, 44, 44), 10, 10);
    p.fillPath(square, face);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.drawPath(square);
    QPainterPath play;
    play.moveTo(18, 13);
    play.lineTo(36, 24);
    play.lineTo(18, 35);
    play.closeSubpath();
    p.fillPath(play, Qt::white);
    p.end();
    return img.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
