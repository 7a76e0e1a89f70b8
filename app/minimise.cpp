/*
 * Minimises through the shell integration when shellIntegration finds one; otherwise uses Qt's
 * plain showMinimized.
 */
#include "app/minimise.h"

#include "app/shell_input.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "context/context.h"

namespace brisk {

void minimiseMainWindow(AppContext&, Windows& windows) {
    if (ShellIntegration* shell = shellIntegration(windows)) {
        shell->minimise();
    } else {
        windows.form1->showMinimized();
    }
}

}  // namespace brisk
