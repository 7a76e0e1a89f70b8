#include "app/minimise.h"

#include "app/context.h"
#include "app/tform1.h"
#include "app/windows.h"

namespace brisk {

void minimiseMainWindow(AppContext&, Windows& windows) {
    windows.form1->showMinimized();
}

}  // namespace brisk
