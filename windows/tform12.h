#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace brisk {

// About box: version, release history and licence.
class TForm12 : public QWidget {
    Q_OBJECT

public:
    explicit TForm12(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "About"
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;  // "History" page
    QPlainTextEdit* Memo1 = nullptr;  // "License" page

protected:
    // Centres the box on its screen.
    void showEvent(QShowEvent* e) override;
};

}  // namespace brisk
