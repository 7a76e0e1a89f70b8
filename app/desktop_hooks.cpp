/*
 * Builds the callbacks the desktop integration calls. raise shows, raises and activates the main
 * window, quit closes it, and open turns a path into an open-request line and handles it like a
 * handed-over file. A path that yields no line is ignored.
 */
#include "app/desktop_hooks.h"

#include "app/open_request.h"
#include "app/shell_open.h"
#include "app/tform1.h"
#include "app/windows.h"

namespace brisk {

DesktopHooks desktopHooks(AppContext& ctx, Windows& windows) {
    DesktopHooks hooks;
    hooks.raise = [&windows] {
        QWidget& main = *windows.form1;
        main.show();
        main.raise();
        main.activateWindow();
    };
    hooks.quit = [&windows] { windows.form1->close(); };
    hooks.open = [&ctx, &windows](const std::string& path) {
        if (const auto line = openRequestLine(path)) {
            handleOpenRequests(ctx, windows, {*line});
        }
    };
    return hooks;
}

}  // namespace brisk
