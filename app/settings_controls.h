#pragma once

#include "app/settings_file.h"

namespace brisk {

struct AppContext;
struct Windows;
class TForm1;
class TForm2;

// The early read during main-window creation: skin, language and wizard flag. First removes
// the temporary files an interrupted save left in the save folder.
void loadEarlySettings(AppContext& ctx);

// The full load into the controls, once, at the first show. Values that cannot be read are
// reported through the context in one message; their controls keep their defaults.
void loadSettings(AppContext& ctx, Windows& windows);

// Writes what a load read into each setting's store (a control or a program-wide value),
// then sets the menu and preferences controls that mirror a store from it.
void applyLoadedSettings(AppContext& ctx, Windows& windows, const SettingsRead& read);

// Reads every setting back from its store; the engine's command line takes its settings
// from here too.
SettingsValues gatherSettings(const AppContext& ctx, const Windows& windows);

// Writes sk.txt and pref.INI. Returns the errors, one message per file that failed.
std::vector<std::string> saveSettingsFiles(const AppContext& ctx, const Windows& windows);

// Menu check items -> preferences controls.
void copyMenuChecksToPreferences(TForm1& menu, TForm2& prefs);
// Preferences controls -> menu check items (the preferences window's apply step).
void copyPreferencesToMenu(TForm2& prefs, TForm1& menu);

}  // namespace brisk
