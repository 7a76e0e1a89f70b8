/*
 * Moves settings between pref.INI and sk.txt and the places they live while the program runs:
 * program-wide values in the context, and the check items, boxes, lists and fields of the main and
 * preferences windows. kBindings ties each field of the settings record to one store. The Put and
 * Take visitors write a value into that store or read it back, so loading, applying and saving
 * share one table. loadEarlySettings runs first and touches only program-wide stores; loadSettings
 * then fills the controls and lines up the menu and preferences mirrors. saveSettingsFiles gathers
 * the bound stores and merges them into the existing file.
 */
#include "app/settings_controls.h"

#include <QFontDatabase>
#include <algorithm>
#include <span>
#include <type_traits>
#include <variant>

#include "app/prefs_wiring.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"
#include "platform/files.h"
#include "platform/text.h"
#include "playlist/remembered_playlist.h"
#include "prefs/language.h"
#include "prefs/skin_manager.h"
#include "prefs/tform2.h"
#include "skin/slider_engine.h"
#include "windows/widget_text.h"

namespace brisk {

namespace {

constexpr const char* kPrefFile = "bin/save/pref.INI";
constexpr const char* kSkinListFile = "bin/save/sk.txt";

// A file that cannot be read yields an empty document, so every key then reads as missing.
IniDocument readPrefFile(const AppContext& ctx) {
    ReadResult r = readWholeFile(ctx.path(kPrefFile));
    return r.error ? IniDocument() : IniDocument::parse(r.data);
}

// findText gives -1 when no entry has exactly that text, which clears the selection rather than
// keeping an old one.
void selectExact(QComboBox* box, const std::string& name) {
    box->setCurrentIndex(box->findText(displayText(name), Qt::MatchExactly));
}

// The selection is cleared first, so a name that matches no item leaves nothing selected; only the
// first item with those exact bytes is chosen.
void selectExact(QListWidget* list, const std::string& name) {
    list->setCurrentRow(-1);
    for (int i = 0; i < list->count(); ++i) {
        if (textBytes(list->item(i)) == name) {
            list->setCurrentRow(i);
            return;
        }
    }
}

// An index outside the box's entries, such as 5 for a box of four, clears the selection instead.
void setIndex(QComboBox* box, int index) {
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

using V = SettingsValues;
using MenuItem = QAction* TForm1::*;

// Where a setting lives while the program runs: a program-wide value or a control.
using Store =
    std::variant<int AppContext::*, bool BtSettings::*, std::string BtSettings::*, bool BTSystem::*,
                 std::optional<Day> BTSystem::*, MenuItem, QCheckBox * TForm2::*,
                 QSpinBox * TForm2::*, QComboBox * TForm2::*, QLineEdit * TForm2::*,
                 ColourSwatch * TForm2::*, QListWidget * TForm2::*>;

// The stores before this one are program-wide values, the others controls.
constexpr std::size_t kFirstControlStore = 5;
// Loading and saving tell program-wide stores from controls by this index, so the first five
// alternatives of Store must stay the program-wide ones.
static_assert(std::is_same_v<std::variant_alternative_t<kFirstControlStore, Store>, MenuItem>);

// The store must suit the field's kind: Put and Take fetch the field with std::get by the type
// each store expects, which throws when the field holds another kind.
struct Binding {
    SettingField field;
    Store store;
};

// The store of every setting of the settings table. A combo box holds an index (integer
// settings) or a name: the typed text of an editable one, else the entry of that exact text.
const Binding kBindings[] = {
    {&V::fileAss, &TForm2::FileAss},
    {&V::vol, &AppContext::volume},
    {&V::lang, &BtSettings::lang},
    {&V::lastUpdate, &BTSystem::lastUpdate},
    {&V::firstTime, &BTSystem::firstTime},
    {&V::minft, &BtSettings::minft},
    {&V::rem, &TForm1::RememberPlaylist1},
    {&V::wiz, &BtSettings::wizard},
    {&V::clear, &TForm1::ClearPlaylistonfileOpen1},
    {&V::rep, &TForm1::RepeatMedia1},
    {&V::ontop, &TForm1::OnTopwhileplayig1},
    {&V::min, &TForm1::MinimizeToSystemTray1},
    {&V::defsave, &TForm2::SaveFolder},
    {&V::skin, &BtSettings::skin},
    {&V::chls, &TForm2::Channels},
    {&V::apctrt, &TForm2::AspectRatio},
    {&V::remvol, &TForm2::RemVolume},
    {&V::remvid, &TForm2::RemVidColour},
    {&V::remge, &TForm2::RemGEqualizer},
    {&V::vidwin, &TForm2::PlayVideoSW},
    {&V::resizewin, &TForm2::ResizeWindow},
    {&V::osdEnabled, &TForm2::OSDEnabled},
    {&V::osdFontFace, &TForm2::OSDFonts},
    {&V::osdFontSize, &TForm2::OSDFontSize},
    {&V::osdFg, &TForm2::OSDFGColour},
    {&V::osdBg, &TForm2::OSDBGColour},
    {&V::boldFont, &TForm2::BoldFont},
    {&V::borderThick, &TForm2::BorderThick},
    {&V::subFontSize, &TForm2::FontSize},
    {&V::fontColor, &TForm2::FontColor},
    {&V::borderColor, &TForm2::BorderColor},
    {&V::subFontFace, &TForm2::FontFace},
};

// Linear search by field. The first binding wins, and a field with none gives null, which the
// callers skip.
const Binding* bindingOf(const SettingField& field) {
    for (const Binding& b : kBindings) {
        if (b.field == field) {
            return &b;
        }
    }
    return nullptr;
}

// Compares whole variants, so only a binding whose store is this very menu item counts, for
// example RepeatMedia1 through rep. EnableOnScreenDisplay1 and ResizeFormforVideo1 are mirrored,
// but their settings are stored in preferences check boxes.
bool holdsSetting(MenuItem item) {
    return std::any_of(std::begin(kBindings), std::end(kBindings),
                       [item](const Binding& b) { return b.store == Store(item); });
}

// Menu check items and the preferences check boxes that show the same setting.
struct CheckPair {
    MenuItem item;
    QCheckBox* TForm2::*box;
};
// Each pair is synced in both directions: applyLoadedSettings lets the bound half lead, and the
// copy functions below choose a fixed direction.
constexpr CheckPair kCheckPairs[] = {
    {&TForm1::RepeatMedia1, &TForm2::RepMed},
    {&TForm1::ClearPlaylistonfileOpen1, &TForm2::ClearPL},
    {&TForm1::RememberPlaylist1, &TForm2::RemPL},
    {&TForm1::OnTopwhileplayig1, &TForm2::AOnTop},
    {&TForm1::MinimizeToSystemTray1, &TForm2::MinSysTray},
    {&TForm1::EnableOnScreenDisplay1, &TForm2::OSDEnabled},
    {&TForm1::ResizeFormforVideo1, &TForm2::ResizeWindow},
};

// Menu radio groups and the preferences lists that choose the same index.
constexpr MenuItem kChannelItems[] = {&TForm1::N2ChannelsStereo1, &TForm1::N4ChannelsSurround1,
                                      &TForm1::Full51Channel1};
// The position in each array is the combo box index it stands for; for example, index 0 of
// Channels is N2ChannelsStereo1.
constexpr MenuItem kRatioItems[] = {&TForm1::AutoDetect1, &TForm1::Force431, &TForm1::Force1691,
                                    &TForm1::Force1};
struct RadioPair {
    std::span<const MenuItem> items;
    QComboBox* TForm2::*list;
};
constexpr RadioPair kRadioPairs[] = {{kChannelItems, &TForm2::Channels},
                                     {kRatioItems, &TForm2::AspectRatio}};

// Checks the group's item of that index, or none.
void checkRadio(TForm1& m, std::span<const MenuItem> items, int index) {
    // ExclusiveOptional lets the group be left with no item checked. The policy is relaxed around
    // each change so that index -1 unchecks every item, then restored.
    for (std::size_t i = 0; i < items.size(); ++i) {
        QAction* a = m.*items[i];
        if (a->actionGroup()) {
            a->actionGroup()->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        a->setChecked(static_cast<int>(i) == index);
        if (a->actionGroup()) {
            a->actionGroup()->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        }
    }
}

// Gives the first checked item's position, or -1 when none is checked.
int checkedIndex(const TForm1& m, std::span<const MenuItem> items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if ((m.*items[i])->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Writes a setting's value into its store.
struct Put {
    AppContext& ctx;
    Windows* windows;  // only for the stores that are controls
    const V& v;
    const SettingField& field;

    template <typename T>
    const T& value() const {
        // Selects the record's field by the type the store expects; std::get throws
        // bad_variant_access if the entry's field is of another type.
        return v.*std::get<T V::*>(field);
    }
    void operator()(int AppContext::*p) const { ctx.*p = value<int>(); }
    template <typename T>
    void operator()(T BtSettings::*p) const {
        ctx.settings.*p = value<T>();
    }
    template <typename T>
    void operator()(T BTSystem::*p) const {
        ctx.system.*p = value<T>();
    }
    // windows is null during the early load, so that path may reach only the program-wide
    // overloads above.
    void operator()(MenuItem p) const { (windows->form1->*p)->setChecked(value<bool>()); }
    void operator()(QCheckBox* TForm2::*p) const {
        (windows->form2->*p)->setChecked(value<bool>());
    }
    void operator()(QSpinBox* TForm2::*p) const { (windows->form2->*p)->setValue(value<int>()); }
    // An integer field sets the index, as for channels. A string field sets text: typed into an
    // editable box, otherwise matched against the entries, leaving no selection when none matches.
    void operator()(QComboBox* TForm2::*p) const {
        QComboBox* box = windows->form2->*p;
        if (std::holds_alternative<int V::*>(field)) {
            setIndex(box, value<int>());
        } else if (box->isEditable()) {
            setTextBytes(box, value<std::string>());
        } else {
            selectExact(box, value<std::string>());
        }
    }
    void operator()(QLineEdit* TForm2::*p) const {
        setTextBytes(windows->form2->*p, value<std::string>());
    }
    void operator()(ColourSwatch* TForm2::*p) const {
        (windows->form2->*p)->setColour(value<Rgb>());
    }
    void operator()(QListWidget* TForm2::*p) const {
        QListWidget* list = windows->form2->*p;
        const std::vector<bool>& ticks = value<std::vector<bool>>();
        // Only the first min(items, ticks) items change: with 10 items and 8 ticks, the last two
        // keep their state.
        for (int i = 0; i < list->count() && i < static_cast<int>(ticks.size()); ++i) {
            list->item(i)->setCheckState(ticks[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                            : Qt::Unchecked);
        }
    }
};

// Reads a setting's value from its store.
struct Take {
    const AppContext& ctx;
    const Windows& windows;
    V& v;
    const SettingField& field;

    template <typename T>
    T& value() const {
        // Returns a reference into v, so each overload assigns the field in place.
        return v.*std::get<T V::*>(field);
    }
    void operator()(int AppContext::*p) const { value<int>() = ctx.*p; }
    template <typename T>
    void operator()(T BtSettings::*p) const {
        value<T>() = ctx.settings.*p;
    }
    template <typename T>
    void operator()(T BTSystem::*p) const {
        value<T>() = ctx.system.*p;
    }
    void operator()(MenuItem p) const { value<bool>() = (windows.form1->*p)->isChecked(); }
    void operator()(QCheckBox* TForm2::*p) const {
        value<bool>() = (windows.form2->*p)->isChecked();
    }
    void operator()(QSpinBox* TForm2::*p) const { value<int>() = (windows.form2->*p)->value(); }
    void operator()(QComboBox* TForm2::*p) const {
        const QComboBox* box = windows.form2->*p;
        if (std::holds_alternative<int V::*>(field)) {
            value<int>() = box->currentIndex();
        } else if (box->isEditable()) {
            value<std::string>() = textBytes(box);
        } else {
            // A non-editable box with nothing selected yields an empty name rather than whatever
            // text it shows.
            value<std::string>() = box->currentIndex() >= 0 ? bytesOf(box->currentText()) : "";
        }
    }
    void operator()(QLineEdit* TForm2::*p) const {
        value<std::string>() = textBytes(windows.form2->*p);
    }
    void operator()(ColourSwatch* TForm2::*p) const {
        value<Rgb>() = (windows.form2->*p)->colour();
    }
    void operator()(QListWidget* TForm2::*p) const {
        const QListWidget* list = windows.form2->*p;
        std::vector<bool>& ticks = value<std::vector<bool>>();
        // The result always has one tick per association extension. Ticks past the list's end stay
        // false, and list items past that count are ignored.
        ticks.assign(kFileAssExtensions.size(), false);
        for (int i = 0; i < list->count() && i < static_cast<int>(ticks.size()); ++i) {
            ticks[static_cast<std::size_t>(i)] = list->item(i)->checkState() == Qt::Checked;
        }
    }
};

}  // namespace

void loadEarlySettings(AppContext& ctx) {
    // A save cut short (the program killed while writing) leaves its temporary file behind.
    removeStaleTemporaries(
        {ctx.path(kPrefFile), ctx.path(kSkinListFile), ctx.path(kRememberedPlaylistFile)});
    const SettingsValues early = readEarlySettings(readPrefFile(ctx));
    for (const SettingEntry& e : settingsTable()) {
        const Binding* b = bindingOf(e.field);
        // Only entries read at the early step (Early or Both) that have a program-wide store are
        // written. The other fields of early keep their defaults, and control stores need windows,
        // which this path does not have.
        if (e.step != LoadStep::Full && b && b->store.index() < kFirstControlStore) {
            std::visit(Put{ctx, nullptr, early, e.field}, b->store);
        }
    }
}

void loadSettings(AppContext& ctx, Windows& windows) {
    IniDocument ini = readPrefFile(ctx);
    // When sk.txt fails to read, skText stays empty and the read error text is passed on, so
    // readSettings can name it.
    ReadResult sk = readWholeFile(ctx.path(kSkinListFile));
    std::optional<std::string> skText;
    if (!sk.error) {
        skText = sk.data;
    }
    SettingsRead read = readSettings(ini, skText, sk.error.value_or(""));
    applyLoadedSettings(ctx, windows, read);
    // The message is reported after the values are applied, so the controls already show what did
    // load.
    if (read.error) {
        ctx.report(*read.error);
    }
}

void applyLoadedSettings(AppContext& ctx, Windows& windows, const SettingsRead& r) {
    TForm1& m = *windows.form1;
    TForm2& p = *windows.form2;
    // The on-screen display font is chosen from the system's fonts.
    if (p.OSDFonts->count() == 0) {
        // Filled before the values are put, so a saved face can match an entry; the empty check
        // keeps a second call from adding the families twice.
        p.OSDFonts->addItems(QFontDatabase::families());
    }

    const std::span<const SettingEntry> table = settingsTable();
    // Some stores keep their current value: entries not read at the full step, such as wiz or
    // skin, and entries whose value failed to convert. Both have entryLoaded false.
    for (std::size_t i = 0; i < table.size() && i < r.entryLoaded.size(); ++i) {
        const Binding* b = bindingOf(table[i].field);
        if (r.entryLoaded[i] && b) {
            std::visit(Put{ctx, &windows, r.values, table[i].field}, b->store);
        }
    }
    // The other half of each menu and preferences pair follows the half that holds the
    // setting.
    for (const CheckPair& pair : kCheckPairs) {
        // The half that holds the setting was just loaded, so the other half copies it: OSDEnabled
        // is bound, so EnableOnScreenDisplay1 follows the box.
        if (holdsSetting(pair.item)) {
            (p.*pair.box)->setChecked((m.*pair.item)->isChecked());
        } else {
            (m.*pair.item)->setChecked((p.*pair.box)->isChecked());
        }
    }
    for (const RadioPair& pair : kRadioPairs) {
        // The menu radio group follows the combo box's loaded index; -1 leaves the group
        // unchecked.
        checkRadio(m, pair.items, (p.*pair.list)->currentIndex());
    }
    // The language entry is read at both steps, so ctx.settings.lang already holds the loaded
    // name.
    selectExact(p.Languages, ctx.settings.lang);

    // The loaded volume, on both volume sliders; the on-screen display's button shows its switch.
    setSliderValue(ctx.skin, 1, ctx.volume);
    setSliderValue(ctx.skin, 17, ctx.volume);
    showOsdLatch(ctx, p.OSDEnabled->isChecked());

    if (r.extraSkins) {
        std::string refused;
        // Accepted names are appended to the skin list. Refused ones are gathered into one text
        // and reported once.
        for (const std::string& name : acceptedSkinNames(*r.extraSkins, refused)) {
            setTextBytes(new QListWidgetItem(p.Skins), name);
        }
        if (!refused.empty()) {
            ctx.report(refused);
        }
    }
    LoadLanguage(ctx);
    // The skin is selected only after the extra skins are added, so a saved skin listed in sk.txt
    // can be found.
    selectExact(p.Skins, ctx.settings.skin);
}

SettingsValues gatherSettings(const AppContext& ctx, const Windows& windows) {
    // Fields without a binding keep their default values in the result.
    SettingsValues v;
    for (const Binding& b : kBindings) {
        std::visit(Take{ctx, windows, v, b.field}, b.store);
    }
    return v;
}

std::vector<std::string> saveSettingsFiles(const AppContext& ctx, const Windows& windows) {
    // Both files are attempted even if the first fails; each failure adds one message.
    std::vector<std::string> errors;
    std::vector<std::string> skins;
    for (int i = 0; i < windows.form2->Skins->count(); ++i) {
        skins.push_back(textBytes(windows.form2->Skins->item(i)));
    }
    // skinListFileText drops the list's first entry, so with default, blue and red only blue and
    // red are written.
    if (auto e = writeFileAtomically(ctx.path(kSkinListFile), skinListFileText(skins))) {
        errors.push_back(*e);
    }
    // Keep whatever else the file holds; an unreadable file is rewritten from scratch.
    IniDocument ini = readPrefFile(ctx);
    writeSettings(ini, gatherSettings(ctx, windows));
    if (auto e = writeFileAtomically(ctx.path(kPrefFile), ini.serialize())) {
        errors.push_back(*e);
    }
    return errors;
}

// Menu to preferences. A radio group with nothing checked clears the combo box's selection.
void copyMenuChecksToPreferences(TForm1& m, TForm2& p) {
    for (const CheckPair& pair : kCheckPairs) {
        (p.*pair.box)->setChecked((m.*pair.item)->isChecked());
    }
    for (const RadioPair& pair : kRadioPairs) {
        (p.*pair.list)->setCurrentIndex(checkedIndex(m, pair.items));
    }
}

// Preferences to menu, so the menu items take the state chosen in the preferences window.
void copyPreferencesToMenu(TForm2& p, TForm1& m) {
    for (const CheckPair& pair : kCheckPairs) {
        (m.*pair.item)->setChecked((p.*pair.box)->isChecked());
    }
    for (const RadioPair& pair : kRadioPairs) {
        checkRadio(m, pair.items, (p.*pair.list)->currentIndex());
    }
}

}  // namespace brisk
