#include "prefs/language.h"

#include "context/context.h"
#include "platform/files.h"
#include "prefs/language_targets.h"

namespace brisk {

namespace {

std::string languageFilePath(const AppContext& ctx, const std::string& name) {
    return ctx.path("bin/lang/" + name + ".txt");
}

}  // namespace

void ListLanguages(AppContext& ctx) {
    if (!ctx.languageView) {
        return;
    }
    for (const std::string& file : listFilesWithSuffix(ctx.path("bin/lang/"), ".txt")) {
        const std::string name = languageNameOfFile(file);
        if (!name.empty()) {
            ctx.languageView->offerLanguage(name);
        }
    }
}

void LoadLanguage(AppContext& ctx) {
    if (!isPlainFileName(ctx.settings.lang)) {
        ctx.report("\"" + ctx.settings.lang + "\" is not the name of a language file");
        return;
    }
    ReadResult file = readWholeFile(languageFilePath(ctx, ctx.settings.lang));
    if (file.error) {
        ctx.report(*file.error);
        return;
    }
    std::vector<std::string> entries = languageEntries(languageFileText(file.data));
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
        if (ctx.languageView) {
            ctx.languageView->showText(t, text);
        }
    }
}

bool beginTranslation(AppContext& ctx, LanguageTabState& tab) {
    tab.languageAtShow = ctx.settings.lang;
    tab.draft = {};
    ReadResult file = readWholeFile(languageFilePath(ctx, "english"));
    if (file.error) {
        ctx.report(*file.error);
        return false;
    }
    tab.draft = startTranslation(splitLines(languageFileText(file.data)));
    return true;
}

void chooseLanguage(AppContext& ctx, LanguageTabState& tab,
                    const std::optional<std::string>& chosen) {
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
    FileError error =
        writeFileAtomically(languageFilePath(ctx, name), joinLinesCrLf(draft.translated));
    if (error) {
        ctx.report(*error);
        return false;
    }
    return true;
}

}  // namespace brisk
