#include "app/settings_controls.h"

#include <QFontDatabase>

#include "app/context.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "platform/files.h"
#include "platform/text.h"
#include "playlist/remembered_playlist.h"
#include "prefs/language.h"
#include "prefs/tform2.h"
#include "windows/widget_text.h"

namespace brisk {

namespace {

constexpr const char* kPrefFile = "bin/save/pref.INI";
constexpr const char* kSkinListFile = "bin/save/sk.txt";

IniDocument readPrefFile(const AppContext& ctx) {
    ReadResult r = readWholeFile(ctx.path(kPrefFile));
    return r.error ? IniDocument() : IniDocument::parse(r.data);
}

void selectExact(QComboBox* box, const std::string& name) {
    box->setCurrentIndex(box->findText(displayText(name), Qt::MatchExactly));
}

void selectExact(QListWidget* list, const std::string& name) {
    list->setCurrentRow(-1);
    for (int i = 0; i < list->count(); ++i) {
        if (textBytes(list->item(i)) == name) {
            list->setCurrentRow(i);
            return;
        }
    }
}

void setIndex(QComboBox* box, int index) {
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

QAction* channelItem(TForm1& m, int index) {
    switch (index) {
        case 0:
            return m.N2ChannelsStereo1;
        case 1:
            return m.N4ChannelsSurround1;
        case 2:
            return m.Full51Channel1;
        default:
            return nullptr;
    }
}

QAction* aspectItem(TForm1& m, int index) {
    switch (index) {
        case 0:
            return m.AutoDetect1;
        case 1:
            return m.Force431;
        case 2:
            return m.Force1691;
        case 3:
            return m.Force1;
        default:
            return nullptr;
    }
}

// Checks one radio item of a group, or none.
void checkRadio(QAction* chosen, std::initializer_list<QAction*> group) {
    for (QAction* a : group) {
        if (a->actionGroup()) {
            a->actionGroup()->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        a->setChecked(a == chosen);
        if (a->actionGroup()) {
            a->actionGroup()->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        }
    }
}

int checkedIndex(std::initializer_list<const QAction*> group) {
    int i = 0;
    for (const QAction* a : group) {
        if (a->isChecked()) {
            return i;
        }
        ++i;
    }
    return -1;
}

}  // namespace

void loadEarlySettings(AppContext& ctx) {
    // A save cut short (the program killed while writing) leaves its temporary file behind.
    removeStaleTemporaries(
        {ctx.path(kPrefFile), ctx.path(kSkinListFile), ctx.path(kRememberedPlaylistFile)});
    EarlySettings early = readEarlySettings(readPrefFile(ctx));
    ctx.settings.skin = early.skin;
    ctx.settings.lang = early.lang;
    ctx.settings.wizard = early.wizard;
}

void loadSettings(AppContext& ctx, Windows& windows) {
    IniDocument ini = readPrefFile(ctx);
    ReadResult sk = readWholeFile(ctx.path(kSkinListFile));
    std::optional<std::string> skText;
    if (!sk.error) {
        skText = sk.data;
    }
    SettingsRead read = readSettings(ini, skText, sk.error.value_or(""));
    applyLoadedSettings(ctx, windows, read);
    if (read.error) {
        ctx.report(*read.error);
    }
}

void applyLoadedSettings(AppContext& ctx, Windows& windows, const SettingsRead& r) {
    TForm1& m = *windows.form1;
    TForm2& p = *windows.form2;

    // 1. associations
    for (std::size_t i = 0;
         i < r.fileAss.size() && i < static_cast<std::size_t>(p.FileAss->count()); ++i) {
        if (r.fileAss[i]) {
            p.FileAss->item(static_cast<int>(i))
                ->setCheckState(*r.fileAss[i] ? Qt::Checked : Qt::Unchecked);
        }
    }
    // 2. general
    if (r.firstTime) {
        ctx.system.firstTime = *r.firstTime;
    }
    if (r.minft) {
        ctx.settings.minft = *r.minft;
    }
    if (r.lastUpdate) {
        ctx.system.lastUpdate = *r.lastUpdate;
    }
    if (r.vol) {
        ctx.volume = *r.vol;
    }
    if (r.lang) {
        selectExact(p.Languages, *r.lang);
    }
    // 3. menu check items, then their preference check boxes from the menu
    const std::pair<const std::optional<bool>*, QAction*> menuKeys[] = {
        {&r.rem, m.RememberPlaylist1},
        {&r.clear, m.ClearPlaylistonfileOpen1},
        {&r.rep, m.RepeatMedia1},
        {&r.ontop, m.OnTopwhileplayig1},
        {&r.min, m.MinimizeToSystemTray1}};
    for (const auto& [value, item] : menuKeys) {
        if (*value) {
            item->setChecked(**value);
        }
    }
    if (r.rem) {
        p.RemPL->setChecked(m.RememberPlaylist1->isChecked());
    }
    if (r.clear) {
        p.ClearPL->setChecked(m.ClearPlaylistonfileOpen1->isChecked());
    }
    if (r.rep) {
        p.RepMed->setChecked(m.RepeatMedia1->isChecked());
    }
    if (r.ontop) {
        p.AOnTop->setChecked(m.OnTopwhileplayig1->isChecked());
    }
    if (r.min) {
        p.MinSysTray->setChecked(m.MinimizeToSystemTray1->isChecked());
    }
    // 4. snapshot folder
    if (r.defsave) {
        setTextBytes(p.SaveFolder, *r.defsave);
    }
    // 5. audio and video
    if (r.chls) {
        setIndex(p.Channels, *r.chls);
    }
    if (r.apctrt) {
        setIndex(p.AspectRatio, *r.apctrt);
    }
    const std::pair<const std::optional<bool>*, QCheckBox*> avKeys[] = {
        {&r.remvol, p.RemVolume},
        {&r.remvid, p.RemVidColour},
        {&r.remge, p.RemGEqualizer},
        {&r.vidwin, p.PlayVideoSW},
        {&r.resizewin, p.ResizeWindow}};
    for (const auto& [value, box] : avKeys) {
        if (*value) {
            box->setChecked(**value);
        }
    }
    m.ResizeFormforVideo1->setChecked(p.ResizeWindow->isChecked());
    // 6. screen fonts
    p.OSDFonts->clear();
    p.OSDFonts->addItems(QFontDatabase::families());
    // 7. on-screen display
    if (r.osdEnabled) {
        p.OSDEnabled->setChecked(*r.osdEnabled);
    }
    if (r.osdFontFace) {
        selectExact(p.OSDFonts, *r.osdFontFace);
    }
    if (r.osdFontSize) {
        p.OSDFontSize->setValue(*r.osdFontSize);
    }
    if (r.osdFg) {
        p.OSDFGColour->setColour(*r.osdFg);
    }
    if (r.osdBg) {
        p.OSDBGColour->setColour(*r.osdBg);
    }
    // 8. menu items from the preferences
    m.EnableOnScreenDisplay1->setChecked(p.OSDEnabled->isChecked());
    checkRadio(channelItem(m, p.Channels->currentIndex()),
               {m.N2ChannelsStereo1, m.N4ChannelsSurround1, m.Full51Channel1});
    checkRadio(aspectItem(m, p.AspectRatio->currentIndex()),
               {m.AutoDetect1, m.Force431, m.Force1691, m.Force1});
    // 9. subtitles
    if (r.boldFont) {
        p.BoldFont->setChecked(*r.boldFont);
    }
    if (r.borderThick) {
        p.BorderThick->setValue(*r.borderThick);
    }
    if (r.subFontSize) {
        p.FontSize->setValue(*r.subFontSize);
    }
    if (r.fontColor) {
        p.FontColor->setColour(*r.fontColor);
    }
    if (r.borderColor) {
        p.BorderColor->setColour(*r.borderColor);
    }
    if (r.subFontFace) {
        setTextBytes(p.FontFace, *r.subFontFace);
    }
    // 10. installed skins
    if (r.extraSkins) {
        for (const std::string& name : *r.extraSkins) {
            setTextBytes(new QListWidgetItem(p.Skins), name);
        }
    }
    // 11. language, 12. current skin
    LoadLanguage(ctx, windows);
    selectExact(p.Skins, ctx.settings.skin);
}

SettingsValues gatherSettings(const AppContext& ctx, const Windows& windows) {
    const TForm1& m = *windows.form1;
    const TForm2& p = *windows.form2;
    SettingsValues v;
    v.fileAss.assign(kFileAssExtensions.size(), false);
    for (int i = 0; i < p.FileAss->count() && i < static_cast<int>(v.fileAss.size()); ++i) {
        v.fileAss[static_cast<std::size_t>(i)] = p.FileAss->item(i)->checkState() == Qt::Checked;
    }
    v.vol = ctx.volume;
    v.lang = ctx.settings.lang;
    v.lastUpdate = ctx.system.lastUpdate;
    v.firstTime = ctx.system.firstTime;
    v.minft = ctx.settings.minft;
    v.rem = m.RememberPlaylist1->isChecked();
    v.wiz = ctx.settings.wizard;
    v.clear = m.ClearPlaylistonfileOpen1->isChecked();
    v.rep = m.RepeatMedia1->isChecked();
    v.ontop = m.OnTopwhileplayig1->isChecked();
    v.min = m.MinimizeToSystemTray1->isChecked();
    v.defsave = textBytes(p.SaveFolder);
    v.skin = ctx.settings.skin;
    v.chls = p.Channels->currentIndex();
    v.apctrt = p.AspectRatio->currentIndex();
    v.remvol = p.RemVolume->isChecked();
    v.remvid = p.RemVidColour->isChecked();
    v.remge = p.RemGEqualizer->isChecked();
    v.vidwin = p.PlayVideoSW->isChecked();
    v.resizewin = p.ResizeWindow->isChecked();
    v.osdEnabled = p.OSDEnabled->isChecked();
    v.osdFontFace = p.OSDFonts->currentIndex() >= 0 ? bytesOf(p.OSDFonts->currentText()) : "";
    v.osdFontSize = p.OSDFontSize->value();
    v.osdFg = p.OSDFGColour->colour();
    v.osdBg = p.OSDBGColour->colour();
    v.boldFont = p.BoldFont->isChecked();
    v.borderThick = p.BorderThick->value();
    v.subFontSize = p.FontSize->value();
    v.fontColor = p.FontColor->colour();
    v.borderColor = p.BorderColor->colour();
    v.subFontFace = textBytes(p.FontFace);
    return v;
}

std::vector<std::string> saveSettingsFiles(const AppContext& ctx, const Windows& windows) {
    std::vector<std::string> errors;
    std::vector<std::string> skins;
    for (int i = 0; i < windows.form2->Skins->count(); ++i) {
        skins.push_back(textBytes(windows.form2->Skins->item(i)));
    }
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

void copyMenuChecksToPreferences(TForm1& m, TForm2& p) {
    p.RepMed->setChecked(m.RepeatMedia1->isChecked());
    p.ClearPL->setChecked(m.ClearPlaylistonfileOpen1->isChecked());
    p.RemPL->setChecked(m.RememberPlaylist1->isChecked());
    p.AOnTop->setChecked(m.OnTopwhileplayig1->isChecked());
    p.MinSysTray->setChecked(m.MinimizeToSystemTray1->isChecked());
    p.OSDEnabled->setChecked(m.EnableOnScreenDisplay1->isChecked());
    p.ResizeWindow->setChecked(m.ResizeFormforVideo1->isChecked());
    p.Channels->setCurrentIndex(
        checkedIndex({m.N2ChannelsStereo1, m.N4ChannelsSurround1, m.Full51Channel1}));
    p.AspectRatio->setCurrentIndex(
        checkedIndex({m.AutoDetect1, m.Force431, m.Force1691, m.Force1}));
}

void copyPreferencesToMenu(TForm2& p, TForm1& m) {
    m.OnTopwhileplayig1->setChecked(p.AOnTop->isChecked());
    m.RepeatMedia1->setChecked(p.RepMed->isChecked());
    m.RememberPlaylist1->setChecked(p.RemPL->isChecked());
    m.ResizeFormforVideo1->setChecked(p.ResizeWindow->isChecked());
    m.MinimizeToSystemTray1->setChecked(p.MinSysTray->isChecked());
    m.ClearPlaylistonfileOpen1->setChecked(p.ClearPL->isChecked());
    m.EnableOnScreenDisplay1->setChecked(p.OSDEnabled->isChecked());
    checkRadio(channelItem(m, p.Channels->currentIndex()),
               {m.N2ChannelsStereo1, m.N4ChannelsSurround1, m.Full51Channel1});
    checkRadio(aspectItem(m, p.AspectRatio->currentIndex()),
               {m.AutoDetect1, m.Force431, m.Force1691, m.Force1});
}

}  // namespace brisk
