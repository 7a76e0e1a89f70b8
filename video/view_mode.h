#pragma once

namespace brisk {

struct AppContext;
class TForm1;

// Shows the panel and button bar of the current view mode and sizes the window.
void applyViewMode(AppContext& ctx, TForm1& form);

}  // namespace brisk
