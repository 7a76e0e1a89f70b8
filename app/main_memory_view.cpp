/*
 * Connects the preferences window to the per-file memory: it reads the three remember boxes, and
 * each of the three clear buttons removes one group of saved data from the per-file data file.
 */
#include "app/main_memory_view.h"

#include <QCheckBox>
#include <QPushButton>

#include "app/windows.h"
#include "context/context.h"
#include "library/per_file_memory.h"
#include "prefs/tform2.h"

namespace brisk {

RememberChoices MainMemoryView::rememberChoices() {
    // Values in the order volume, video colour, equalizer.
    return {prefs_.RemVolume->isChecked(), prefs_.RemVidColour->isChecked(),
            prefs_.RemGEqualizer->isChecked()};
}

void wirePerFileMemory(AppContext& ctx, Windows& windows) {
    TForm2& prefs = *windows.form2;
    ctx.perFileMemoryView = std::make_unique<MainMemoryView>(prefs);
    const std::pair<QPushButton*, FileDataGroup> clears[] = {
        {prefs.Button8, FileDataGroup::Volume},
        {prefs.Button9, FileDataGroup::Colours},
        {prefs.Button10, FileDataGroup::Equalizer},
    };
    for (const auto& [button, group] : clears) {
        // The connection lives only as long as the preferences window; an error from clearing is
        // reported to the user.
        QObject::connect(button, &QPushButton::clicked, &prefs, [&ctx, group] {
            if (FileError e = clearSavedGroup(fileDataFile(ctx), group)) {
                ctx.report(*e);
            }
        });
    }
}

}  // namespace brisk
