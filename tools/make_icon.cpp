// Draws the program icon: 48 px for the run-time folder and file associations, other sizes for
// the icon theme of an installed copy.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    constexpr int kDrawnSize = 48;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [SIZE]\n", argv[0]);
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : kDrawnSize;
    if (size < 1 || size > 1024) {
        std::fprintf(stderr, "%s: the size must be 1 to 1024 pixels\n", argv[0]);
        return 2;
    }
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 48-unit square whatever the size.
    p.scale(static_cast<double>(size) / kDrawnSize, static_cast<double>(size) / kDrawnSize);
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
