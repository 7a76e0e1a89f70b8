#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Wires the start-up wizard: its buttons to the skinned-button engine and its pages, skip and
// finish to the settings.
void wireStartupWizard(AppContext& ctx, Windows& w);

// Opens the wizard on its first page, dressed in the current skin, with the channel count the
// preferences hold.
void openStartupWizard(AppContext& ctx, Windows& w);

}  // namespace brisk
