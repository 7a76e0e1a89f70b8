#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Address of the page where users share the translations they made.
inline constexpr const char* kShareTranslationPage = "https://brisk-player.example/sharetrans.html";

// Connects the preferences' language tab: the English lines filled in on every show, the
// translation editor, "Save Translation" with its questions, and the share window's link.
void wireLanguageTab(AppContext& ctx, Windows& windows);

// Close step of the preferences window: the chosen language becomes the current one and is
// loaded when it changed while the window was shown.
void applyLanguageChoice(AppContext& ctx, Windows& windows);

}  // namespace brisk
