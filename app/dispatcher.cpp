#include "app/dispatcher.h"

#include "app/startup.h"

namespace brisk {

void dispatchCommand(AppContext& ctx, Windows& windows, int code) {
    switch (code) {
        case 2:
            saveSettingsAndClose(ctx, windows);
            break;
        default:
            break;
    }
}

}  // namespace brisk
