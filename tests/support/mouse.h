#pragma once

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace brisk::test {

// Where the window system delivers the pointer at a point of a control: to the innermost
// native window of the shown window under that point, in that window's coordinates. Whatever
// lies there gets the event, whether or not it is the control.
struct PointerTarget {
    QWindow* window = nullptr;
    QPoint at;
};

inline PointerTarget pointerTarget(const QWidget* control, QPoint at) {
    QWidget* top = control->window();
    if (top->windowHandle() == nullptr || !top->isVisible()) {
        ADD_FAILURE() << control->objectName().toStdString() << " is not in a shown window";
        return {};
    }
    const QPoint inTop = control->mapTo(top, at);
    QWidget* native = top->childAt(inTop);
    while (native != nullptr && native != top && native->windowHandle() == nullptr) {
        native = native->parentWidget();
    }
    if (native == nullptr) {
        native = top;
    }
    return {native->windowHandle(), native->mapFrom(top, inTop)};
}

// A left click as a user makes it: press and release at the middle of the control.
inline void clickOn(const QWidget* control) {
    const PointerTarget target = pointerTarget(control, control->rect().center());
    if (target.window != nullptr) {
        QTest::mouseClick(target.window, Qt::LeftButton, {}, target.at);
    }
}

// A real click at x of a list's row, where the list's viewport shows it; rows are rowHeight
// high from the viewport's top.
inline void clickListRow(const QAbstractScrollArea* list, int row, int rowHeight, int x) {
    const PointerTarget target = pointerTarget(list->viewport(), QPoint(x, row * rowHeight + 8));
    ASSERT_NE(target.window, nullptr);
    QTest::mouseClick(target.window, Qt::LeftButton, {}, target.at);
}

// The pointer moved, no button held, to the given point of the control.
inline void moveOnto(const QWidget* control, QPoint at) {
    const PointerTarget target = pointerTarget(control, at);
    if (target.window != nullptr) {
        QTest::mouseMove(target.window, target.at);
    }
}

}  // namespace brisk::test
