/*
 * Lists, loads and saves language files under bin/lang/, looking first in the user's data folder
 * and then in the program's shipped folder. LoadLanguage splits the chosen file into entries and
 * walks the target table. It writes message-slot texts into the context's message table and passes
 * every other text to the language view, when one exists. beginTranslation remembers the language
 * at show and starts a draft from english.txt; chooseLanguage later compares against that
 * remembered name to decide whether to reload.
 */
#include "prefs/language.h"

#include <set>

#include "context/context.h"
#include "platform/files.h"
#include "prefs/language_targets.h"

namespace brisk {

namespace {

constexpr const char* kLanguageFolder = "bin/lang/";

// A language the user saved is in the data folder, one shipped in the program folder; the
// user's wins.
std::string languageFileToRead(const AppContext& ctx, const std::string& name) {
    const std::string file = kLanguageFolder + name + ".txt";
    const std::string own = ctx.path(file);
    return fileExists(own) ? own : ctx.shippedPath(file);
}

}  // namespace

void ListLanguages(AppContext& ctx) {
    if (!ctx.languageView) {
        return;
    }
    std::vector<std::string> folders{ctx.path(kLanguageFolder)};
    // When both paths name the same folder it is scanned once; the set below still offers a name
    // found in both folders only once.
    if (ctx.shippedPath(kLanguageFolder) != folders.front()) {
        folders.push_back(ctx.shippedPath(kLanguageFolder));
    }
    std::set<std::string> offered;
    for (const std::string& folder : folders) {
        for (const std::string& file : listFilesWithSuffix(folder, ".txt")) {
            const std::string name = languageNameOfFile(file);
            if (!name.empty() && offered.insert(name).second) {
                ctx.languageView->offerLanguage(name);
            }
        }
    }
}

void LoadLanguage(AppContext& ctx) {
    if (!isPlainFileName(ctx.settings.lang)) {
        ctx.report("\"" + ctx.settings.lang + "\" is not the name of a language file");
        return;
    }
    ReadResult file = readWholeFile(languageFileToRead(ctx, ctx.settings.lang));
    if (file.error) {
        ctx.report(*file.error);
        return;
    }
    std::vector<std::string> entries = languageEntries(languageFileText(file.data));
    for (const LanguageTarget& t : languageTargets()) {
        // Targets come in entry order, so the first one past the file's last entry ends the loop:
        // a file with 100 lines leaves the targets of entries 100 to 139 showing their current
        // texts.
        if (t.entry >= static_cast<int>(entries.size())) {
            break;
        }
        const std::string& text = entries[static_cast<std::size_t>(t.entry)];
        if (t.kind == TargetKind::MessageSlot) {
            // A slot outside the message table is skipped.
            if (t.slot >= 0 && t.slot < static_cast<int>(ctx.messages.size())) {
                ctx.messages[static_cast<std::size_t>(t.slot)] = text;
            }
            continue;
        }
        if (ctx.languageView) {
            ctx.languageView->showText(t, text);
        }
    }
}

bool beginTranslation(AppContext& ctx, LanguageTabState& tab) {
    tab.languageAtShow = ctx.settings.lang;
    tab.draft = {};
    ReadResult file = readWholeFile(languageFileToRead(ctx, "english"));
    if (file.error) {
        ctx.report(*file.error);
        return false;
    }
    tab.draft = startTranslation(splitLines(languageFileText(file.data)));
    return true;
}

void chooseLanguage(AppContext& ctx, LanguageTabState& tab,
                    const std::optional<std::string>& chosen) {
    // Without a remembered language, the current one counts as the one at show, so only a
    // differing choice triggers a reload. The reset makes a second call compare against the
    // current language.
    const std::string atShow = tab.languageAtShow.value_or(ctx.settings.lang);
    tab.languageAtShow.reset();
    if (chosen) {
        ctx.settings.lang = *chosen;
    }
    if (ctx.settings.lang != atShow) {
        LoadLanguage(ctx);
    }
}

bool saveTranslation(const AppContext& ctx, const TranslationDraft& draft,
                     const std::string& name) {
    if (std::optional<std::string> fault = newLanguageNameFault(name)) {
        ctx.report(*fault);
        return false;
    }
    // Written into the user's data folder, so languageFileToRead then prefers it over a shipped
    // file of the same name.
    FileError error = writeFileAtomically(ctx.path(kLanguageFolder + name + ".txt"),
                                          joinLinesCrLf(draft.translated));
    if (error) {
        ctx.report(*error);
        return false;
    }
    return true;
}

}  // namespace brisk
