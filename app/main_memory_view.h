#pragma once

#include "library/per_file_memory_view.h"

namespace brisk {

struct AppContext;
struct Windows;
class TForm2;

// The preferences' three "Remember ..." boxes, as the per-file memory reads them.
class MainMemoryView : public PerFileMemoryView {
public:
    explicit MainMemoryView(TForm2& prefs) : prefs_(prefs) {}
    RememberChoices rememberChoices() override;

private:
    TForm2& prefs_;
};

// Installs the view and connects the preferences' three "Clear Saved" buttons.
void wirePerFileMemory(AppContext& ctx, Windows& windows);

}  // namespace brisk
