#pragma once

namespace brisk {

struct AppContext;
struct Windows;

inline constexpr const char* kProductWebPage = "https://brisk-player.example/";

// Runs the shared operation of a command code (0..26); codes without an operation do nothing.
void dispatchCommand(AppContext& ctx, Windows& windows, int code);

// Asks the desktop to open the product's web page in the default browser.
void openProductWebPage();

}  // namespace brisk
