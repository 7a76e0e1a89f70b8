#include "prefs/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include "app/windows.h"
#include "context/context.h"
#include "platform/files.h"
#include "platform/text.h"
#include "prefs/language_targets.h"
#include "prefs/tform2.h"
#include "windows/widget_text.h"

namespace brisk {

namespace {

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

void setHint(QObject* target, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setToolTip(text);
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setToolTip(text);
    }
}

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

void ListLanguages(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    for (const std::string& file : listFilesWithSuffix(ctx.path("bin/lang/"), ".txt")) {
        auto* item = new QListWidgetItem(windows.form2->Languages);
        setTextBytes(item, languageNameOfFile(file));
    }
}

void LoadLanguage(AppContext& ctx) {
    Windows& windows = *ctx.windows;
    ReadResult file = readWholeFile(ctx.path("bin/lang/" + ctx.settings.lang + ".txt"));
    if (file.error) {
        ctx.report(*file.error);
        return;
    }
    std::vector<std::string> entries = languageEntries(file.data);
    for (const LanguageTarget& t : languageTargets()) {
        if (t.entry >= static_cast<int>(entries.size())) {
            break;
        }
        const std::string& text = entries[static_cast<std::size_t>(t.entry)];
        if (t.kind == TargetKind::MessageSlot) {
            if (t.slot >= 0 && t.slot < static_cast<int>(ctx.messages.size())) {
                ctx.messages[static_cast<std::size_t>(t.slot)] = text;
            }
            continue;
        }
        QWidget* window = windows.byName(t.window);
        if (!window) {
            continue;
        }
        QString qtext = displayText(text);
        if (t.kind == TargetKind::WindowTitle) {
            window->setWindowTitle(qtext);
            continue;
        }
        if (t.kind == TargetKind::TabCaption) {
            setTabCaption(window, t.object, qtext);
            continue;
        }
        QObject* target = window->findChild<QObject*>(QLatin1String(t.object));
        if (!target) {
            continue;  // control not built yet
        }
        if (t.kind == TargetKind::Hint) {
            setHint(target, qtext);
        } else {
            setCaption(target, qtext);
        }
    }
}

}  // namespace brisk
