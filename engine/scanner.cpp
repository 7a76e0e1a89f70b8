#include "engine/scanner.h"

#include "app/context.h"

namespace brisk {

void stopScanningEngine(AppContext&) {}
void startScanningEntry(AppContext&, int) {}

}  // namespace brisk
