/*
 * The open-files dialog entry point; its body is empty.
 */
#include "app/open_files.h"

#include "app/windows.h"
#include "context/context.h"

namespace brisk {

void showOpenFilesDialog(AppContext&, Windows&) {}

}  // namespace brisk
