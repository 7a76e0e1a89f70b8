#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Applies the association list's changed ticks when the preferences window closes: fa.dat in
// the program's save folder, the user's key store and desktop files.
void wireAssociations(AppContext& ctx, Windows& windows);

}  // namespace brisk
