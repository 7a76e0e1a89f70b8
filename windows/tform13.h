#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace brisk {

// Notice pointing to the web page where a new translation can be shared.
class TForm13 : public QWidget {
    Q_OBJECT

public:
    explicit TForm13(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;  // picture, 49 x 41
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;  // link to the sharing page
    QPushButton* Button1 = nullptr;

signals:
    void linkClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brisk
