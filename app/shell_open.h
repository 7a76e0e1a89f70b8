#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisk {

struct AppContext;
struct Windows;

// The path an open request line names. A request begins with "[Open(" and the path is the text
// between its first and second double quote, or everything after the first quote when there is
// no second one. Nothing for other lines, lines without a quote and empty paths. A trailing CR
// is not part of the line.
std::optional<std::string> openRequestPath(std::string_view line);

// Paths of the open requests among the lines, in order.
std::vector<std::string> openRequestPaths(const std::vector<std::string>& lines);

// The request line for a path, [Open("<path>")], without a line end. Nothing for a path the form
// cannot carry: one holding a double quote, a line feed or a NUL byte.
std::optional<std::string> openRequestLine(const std::string& path);

// Adds the requested files to the playlist in order and refreshes it. When the playlist has no
// current entry, the last entry is played; then it becomes the selected one. Something already
// playing goes on.
void handleOpenRequests(AppContext& ctx, Windows& windows, const std::vector<std::string>& lines);

}  // namespace brisk
