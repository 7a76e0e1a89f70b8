/*
 * Registers a tick handler on the preferences window. Each batch of changes opens the user's
 * association classes and, only if that succeeds, applies the changes through fa.dat; an error
 * from either step is reported.
 */
#include "app/association_wiring.h"

#include "app/windows.h"
#include "context/context.h"
#include "prefs/association_ticks.h"
#include "prefs/tform2.h"

namespace brisk {

void wireAssociations(AppContext& ctx, Windows& w) {
    new AssociationTicks(*w.form2, [&ctx](const std::vector<TickChange>& changes) {
        AssociationClasses classes(userAssociationPlaces(ctx.system.programFolder));
        FileError err = classes.open();
        if (!err) {
            err = applyAssociations(ctx.path("bin/save/fa.dat"), changes, classes);
        }
        if (err) {
            ctx.reportError(*err);
        }
    });
}

}  // namespace brisk
