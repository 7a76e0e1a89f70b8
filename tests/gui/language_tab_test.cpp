#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include "app/dispatcher.h"
#include "app/language_tab.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "prefs/tform2.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"
#include "video/tform8.h"
#include "windows/tform13.h"

// Receives the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

namespace brisk {
namespace {

class LanguageTabTest : public test::PlayerTest {
protected:
    TForm2& prefs() { return *windows.form2; }

    void showLanguageTab() {
        prefs().show();
        prefs().PageControl1->setCurrentWidget(prefs().Languages->parentWidget());
        ASSERT_TRUE(test::waitFor([&] { return prefs().EngPhrase->isVisible(); }));
    }

    void clickRow(QListWidget* list, int row) {
        list->scrollToItem(list->item(row));
        const test::PointerTarget at =
            test::pointerTarget(list->viewport(), list->visualItemRect(list->item(row)).center());
        ASSERT_NE(at.window, nullptr);
        QTest::mouseClick(at.window, Qt::LeftButton, {}, at.at);
    }

    // Types the text key by key, letters outside ASCII as keys that carry them.
    static void type(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // The shown dialog of this kind in the preferences window, once it is shown.
    template <typename Dialog>
    Dialog* shownDialog() {
        Dialog* found = nullptr;
        test::waitFor([&] {
            for (Dialog* d : prefs().findChildren<Dialog*>()) {
                if (d->isVisible()) {
                    found = d;
                }
            }
            return found != nullptr;
        });
        return found;
    }

    // Clicks Save Translation and answers the input box with the name.
    void saveAs(const QString& name) {
        test::clickOn(prefs().Button11);
        QInputDialog* box = shownDialog<QInputDialog>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Language");
        EXPECT_EQ(box->labelText(), "What language is this translation?");
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "");
        type(edit, name);
        QPointer<QInputDialog> answered = box;
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_TRUE(test::waitFor([&] { return !answered || !answered->isVisible(); }));
    }

    std::string langFile(const std::string& name) {
        return dir.path() + "bin/lang/" + name + ".txt";
    }
};

// Typing a translation of line 0, choosing line 5 and saving writes the typed text as both;
// the user's answers lead to the share window and its link.
TEST_F(LanguageTabTest, TranslationIsMadeSavedAndSharedThroughTheWindow) {
    const std::vector<std::string> english = splitLines(test::readText(langFile("english")));
    ASSERT_EQ(english.size(), 140u);
    startPlayer();
    showLanguageTab();
    ASSERT_EQ(prefs().EngPhrase->count(), 140);
    EXPECT_EQ(prefs().EngPhrase->currentRow(), 0);
    EXPECT_EQ(prefs().Line->text().toStdString(), english[0]);

    const QString typed = QString::fromUtf8(
        "R\xc3\xa9"
        "duire");
    test::clickOn(prefs().Translation);
    type(prefs().Translation, typed);
    clickRow(prefs().EngPhrase, 5);
    EXPECT_EQ(prefs().Line->text().toStdString(), english[5]);
    EXPECT_EQ(prefs().Translation->text(), typed);

    // No name: nothing is written and the window stays open. A refused name is reported.
    saveAs("");
    saveAs("../evil");
    saveAs("english");
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_EQ(prefs().findChildren<QMessageBox*>().size(), 0);
    EXPECT_TRUE(prefs().isVisible());
    EXPECT_FALSE(test::exists(dir.path() + "bin/evil.txt"));
    EXPECT_EQ(splitLines(test::readText(langFile("english"))), english);
    reported.clear();

    const QString name = QString::fromUtf8(
        "fran\xc3\xa7"
        "ais");
    saveAs(name);
    QMessageBox* question = shownDialog<QMessageBox>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(),
              "Your Translation was successfully saved! Would you like to share your "
              "translation?");
    std::vector<std::string> expected = english;
    expected[0] = expected[5] = typed.toStdString();
    EXPECT_EQ(test::readText(langFile(name.toStdString())), joinLinesCrLf(expected));

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    test::clickOn(question->button(QMessageBox::Yes));
    ASSERT_TRUE(test::waitFor([&] { return windows.form13->isVisible(); }));
    EXPECT_FALSE(prefs().isVisible());
    test::clickOn(windows.form13->Label2);
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].toString().toStdString(), kShareTranslationPage);
    test::clickOn(windows.form13->Button1);
    ASSERT_TRUE(test::waitFor([&] { return !windows.form13->isVisible(); }));

    // The new language is listed from the next start.
    EXPECT_TRUE(prefs().Languages->findItems(name, Qt::MatchExactly).isEmpty());
    restartPlayer();
    startPlayer();
    EXPECT_EQ(prefs().Languages->findItems(name, Qt::MatchExactly).size(), 1);
    EXPECT_EQ(reported.size(), 0u);
}

// The language chosen in the preferences is applied to every window when they close, kept
// for the next start, and not loaded again when it did not change.
TEST_F(LanguageTabTest, ChosenLanguageIsAppliedOnCloseAndKept) {
    std::vector<std::string> lines;
    for (int i = 0; i < 140; ++i) {
        lines.push_back("T" + std::to_string(i));
    }
    test::writeText(langFile("test"), joinLinesCrLf(lines));
    startPlayer();
    showLanguageTab();
    const QList<QListWidgetItem*> items = prefs().Languages->findItems("test", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    clickRow(prefs().Languages, prefs().Languages->row(items[0]));
    EXPECT_EQ(windows.form1->RepeatMedia1->text(), "Repeat Media");  // not before closing
    prefs().close();
    EXPECT_EQ(ctx->settings.lang, "test");
    EXPECT_EQ(windows.form1->RepeatMedia1->text(), "T26");
    EXPECT_EQ(windows.form1->Image19->toolTip(), "T0");
    EXPECT_EQ(prefs().windowTitle(), "T35");
    EXPECT_EQ(prefs().RepMed->text(), "T26");
    EXPECT_EQ(windows.form8->Label1->text(), "T22");
    EXPECT_EQ(ctx->messages[0], "T19");

    // Closing again without a change leaves the texts as they are.
    test::writeText(langFile("test"), "changed\r\n");
    showLanguageTab();
    prefs().close();
    EXPECT_EQ(windows.form1->Image19->toolTip(), "T0");

    test::writeText(langFile("test"), joinLinesCrLf(lines));
    dispatchCommand(*ctx, windows, Command::SaveSettingsAndClose);
    restartPlayer();
    startPlayer();
    EXPECT_EQ(windows.form1->RepeatMedia1->text(), "T26");
    EXPECT_EQ(prefs().Languages->currentItem()->text(), "test");
    EXPECT_TRUE(reported.empty());
}

// A language name in the settings that leads out of the language folder is not followed.
TEST_F(LanguageTabTest, SettingsLanguageOutsideItsFolderIsRefused) {
    test::writeText(dir.path() + "bin/save/evil.txt", "evil\r\n");
    IniDocument ini = IniDocument::parse(test::readText(savedFile("pref.INI")));
    ini.write("general", "lang", "../save/evil");
    test::writeText(savedFile("pref.INI"), ini.serialize());
    startPlayer();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("../save/evil"), std::string::npos) << reported[0];
    EXPECT_NE(windows.form1->Image19->toolTip(), "evil");
}

}  // namespace
}  // namespace brisk

#include "language_tab_test.moc"
