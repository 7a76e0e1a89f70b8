/*
 * Carries the language's texts onto the windows: each text arrives with a target naming a window,
 * a control and a kind, and is shown as a window title, tab caption, tooltip or caption of that
 * control. Lookups go through object names, so a window or control that cannot be found is skipped
 * without error.
 */
#include "app/main_language_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>

#include "app/windows.h"
#include "platform/text.h"
#include "prefs/tform2.h"
#include "windows/widget_text.h"

namespace brisk {

namespace {

// Only menus, actions, labels, buttons and group boxes take a caption; an object of any other type
// is left unchanged.
void setCaption(QObject* target, const QString& text) {
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(target)) {
        box->setTitle(text);
    }
}

// Actions are not widgets, so they are tested first; any widget takes the tooltip.
void setHint(QObject* target, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setToolTip(text);
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setToolTip(text);
    }
}

// The page is found by its object name, and every tab widget in the window that holds it gets the
// caption; a missing page changes nothing.
void setTabCaption(QWidget* window, const char* page, const QString& text) {
    auto* pageWidget = window->findChild<QWidget*>(QLatin1String(page));
    if (!pageWidget) {
        return;
    }
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        int index = tabs->indexOf(pageWidget);
        if (index >= 0) {
            tabs->setTabText(index, text);
        }
    }
}

}  // namespace

void MainLanguageView::offerLanguage(const std::string& name) {
    // Constructing the item with the list as parent appends it to the list, which owns it.
    setTextBytes(new QListWidgetItem(windows_.form2->Languages), name);
}

void MainLanguageView::showText(const LanguageTarget& where, const std::string& text) {
    QWidget* window = windows_.byName(where.window);
    if (!window) {
        return;
    }
    const QString shown = displayText(text);
    switch (where.kind) {
        case TargetKind::WindowTitle:
            window->setWindowTitle(shown);
            return;
        case TargetKind::TabCaption:
            setTabCaption(window, where.object, shown);
            return;
        case TargetKind::Hint:
        case TargetKind::Caption:
        case TargetKind::MenuCaption:
            if (QObject* target = window->findChild<QObject*>(QLatin1String(where.object))) {
                if (where.kind == TargetKind::Hint) {
                    setHint(target, shown);
                } else {
                    setCaption(target, shown);
                }
            }
            return;
        // Message texts have no control to show them in, so nothing is done here.
        case TargetKind::MessageSlot:
            return;
    }
}

}  // namespace brisk
