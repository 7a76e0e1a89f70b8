#include "app/open_files.h"

#include "app/context.h"
#include "app/windows.h"

namespace brisk {

void showOpenFilesDialog(AppContext&, Windows&) {}

}  // namespace brisk
