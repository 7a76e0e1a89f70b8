#pragma once

namespace brisk {

struct AppContext;
struct Windows;

// Runs the shared operation of a command code; codes without an operation do nothing.
void dispatchCommand(AppContext& ctx, Windows& windows, int code);

}  // namespace brisk
