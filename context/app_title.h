/*
 * Declares the program's title as one shared constant string.
 */
#pragma once

namespace brisk {

inline constexpr const char* kAppTitle = "Brisk Player 2.0.0.2";

}  // namespace brisk
