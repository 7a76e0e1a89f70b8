// The floor: the least a Qt Widgets program does to put a painted window on screen.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class SolidWidget : public QWidget {
public:
    SolidWidget() : QWidget(nullptr, Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0x30, 0x70, 0xb0));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SolidWidget window;
    window.resize(480, 160);
    window.show();
    return QApplication::exec();
}
