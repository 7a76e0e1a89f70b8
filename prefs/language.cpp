#include "prefs/language.h"

#include "context/context.h"
#include "platform/files.h"
#include "prefs/language_targets.h"

namespace brisk {

void ListLanguages(AppContext& ctx) {
    if (!ctx.languageView) {
        return;
    }
    for (const std::string& file : listFilesWithSuffix(ctx.path("bin/lang/"), ".txt")) {
        ctx.languageView->offerLanguage(languageNameOfFile(file));
    }
}

void LoadLanguage(AppContext& ctx) {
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
        if (ctx.languageView) {
            ctx.languageView->showText(t, text);
        }
    }
}

}  // namespace brisk
