/*
 * Runs the translation editor on the preferences window's language tab. A LanguageTab object is a
 * child of the preferences window and can be found again by its object name. It refills the
 * English and translated lists each time the window is shown, moves the draft's cursor as lines
 * are chosen, and saves the draft under a name asked for in a dialog before offering the share
 * window. applyLanguageChoice passes the selected language entry, together with the tab's state,
 * to chooseLanguage. The dialogs open without blocking and delete themselves on close.
 */
#include "app/language_tab.h"

#include <QDesktopServices>
#include <QEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include "app/windows.h"
#include "context/context.h"
#include "platform/text.h"
#include "prefs/language.h"
#include "prefs/tform2.h"
#include "windows/tform13.h"
#include "windows/widget_text.h"

namespace brisk {

namespace {

constexpr const char* kTabObjectName = "LanguageTab";

// The tab's state between the preferences window's show and close, and its handlers.
class LanguageTab : public QObject {
public:
    LanguageTab(AppContext& ctx, Windows& windows)
        : QObject(windows.form2), ctx_(ctx), windows_(windows), prefs_(*windows.form2) {
        // applyLanguageChoice finds this object by this name among the window's direct children;
        // renaming it breaks that lookup.
        setObjectName(kTabObjectName);
        prefs_.installEventFilter(this);
    }

    // Public so that applyLanguageChoice can hand it to chooseLanguage.
    LanguageTabState state;

    void lineChosen(int row) {
        // The cursor before the move, so the line being left can be refreshed in the translated
        // list.
        const int from = state.draft.cursor;
        moveTranslationCursor(state.draft, row, textBytes(prefs_.Translation));
        showTranslated(from);
        // The English text is shown only if the cursor actually reached the chosen row; otherwise
        // Line keeps its text.
        if (state.draft.cursor == row) {
            setTextBytes(prefs_.Line, state.draft.english[static_cast<std::size_t>(row)]);
        }
    }

    void saveClicked() {
        // Keeps the text still in the editor before asking for a name, so the saved draft includes
        // it.
        keepTranslation(state.draft, textBytes(prefs_.Translation));
        showTranslated(state.draft.cursor);
        auto* box = new QInputDialog(&prefs_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowTitle(QStringLiteral("Language"));
        box->setLabelText(QStringLiteral("What language is this translation?"));
        box->setTextValue(QString());
        // textValueSelected fires only when the dialog is accepted, so cancelling saves nothing.
        connect(box, &QInputDialog::textValueSelected, this,
                [this](const QString& name) { named(bytesOf(name)); });
        box->open();
    }

    void showShareWindow() {
        windows_.form13->show();
        windows_.form13->raise();
        windows_.form13->activateWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only show events raised by the program refill the lists; spontaneous ones from the
        // window system leave the edits in place. Returning false lets the window handle the event
        // as usual.
        if (watched == &prefs_ && event->type() == QEvent::Show && !event->spontaneous()) {
            fillLines();
        }
        return false;
    }

private:
    void fillLines() {
        beginTranslation(ctx_, state);
        // Blocks EngPhrase's signals while it is rebuilt, so clearing and refilling it does not
        // call lineChosen for every row change.
        const QSignalBlocker blockLines(prefs_.EngPhrase);
        prefs_.EngPhrase->clear();
        prefs_.FinalTrans->clear();
        // Both lists start out with the English text; FinalTrans entries are replaced as lines get
        // translated.
        for (const std::string& line : state.draft.english) {
            setTextBytes(new QListWidgetItem(prefs_.EngPhrase), line);
            setTextBytes(new QListWidgetItem(prefs_.FinalTrans), line);
        }
        if (state.draft.english.empty()) {
            prefs_.Line->clear();
            return;
        }
        prefs_.EngPhrase->setCurrentRow(0);
        setTextBytes(prefs_.Line, state.draft.english.front());
    }

    // The hidden list of translated lines follows the draft.
    void showTranslated(int line) {
        // item() returns null for a row outside the list, such as -1, and then nothing is written.
        if (QListWidgetItem* item = prefs_.FinalTrans->item(line)) {
            setTextBytes(item, state.draft.translated[static_cast<std::size_t>(line)]);
        }
    }

    void named(const std::string& name) {
        // An empty name, or a save that fails, ends here without asking about sharing.
        if (name.empty() || !saveTranslation(ctx_, state.draft, name)) {
            return;
        }
        auto* question = new QMessageBox(
            QMessageBox::Question, QStringLiteral("Language"),
            QStringLiteral("Your Translation was successfully saved! Would you like to share "
                           "your translation?"),
            QMessageBox::Yes | QMessageBox::No, &prefs_);
        question->setAttribute(Qt::WA_DeleteOnClose);
        connect(question, &QMessageBox::finished, this, [this, question] {
            // Any answer but Yes, including closing the box, counts as not sharing; the
            // preferences window closes either way.
            const bool share = question->clickedButton() == question->button(QMessageBox::Yes);
            prefs_.close();
            if (share) {
                showShareWindow();
            }
        });
        question->open();
    }

    AppContext& ctx_;
    Windows& windows_;
    TForm2& prefs_;
};

}  // namespace

void wireLanguageTab(AppContext& ctx, Windows& windows) {
    auto* tab = new LanguageTab(ctx, windows);
    TForm2& prefs = *windows.form2;
    QObject::connect(prefs.EngPhrase, &QListWidget::currentRowChanged, tab,
                     [tab](int row) { tab->lineChosen(row); });
    QObject::connect(prefs.Button11, &QPushButton::clicked, tab, [tab] { tab->saveClicked(); });
    QObject::connect(prefs.Button12, &QPushButton::clicked, tab, [tab] { tab->showShareWindow(); });
    QObject::connect(windows.form13, &TForm13::linkClicked, tab, [] {
        QDesktopServices::openUrl(QUrl(QString::fromUtf8(kShareTranslationPage)));
    });
}

void applyLanguageChoice(AppContext& ctx, Windows& windows) {
    // The tab is found among the window's direct children by its object name; if it is absent, an
    // empty state is passed instead.
    auto* tab = dynamic_cast<LanguageTab*>(windows.form2->findChild<QObject*>(
        QLatin1String(kTabObjectName), Qt::FindDirectChildrenOnly));
    LanguageTabState unwired;
    std::optional<std::string> chosen;
    // Only a current item that is also selected counts as a choice; otherwise chosen stays empty.
    if (QListWidgetItem* item = windows.form2->Languages->currentItem();
        item && item->isSelected()) {
        chosen = textBytes(item);
    }
    chooseLanguage(ctx, tab ? tab->state : unwired, chosen);
}

}  // namespace brisk
