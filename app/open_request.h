#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisk {

// Open requests are lines of the shell open channel, in two forms:
//   [Open("<path>")]         the path as it is, for every path without a double quote or a LF
//   [OpenEscaped("<path>")]  any other path, with '%', '"', control bytes and bytes above 0x7E
//                            written as '%' and two hexadecimal digits
// A trailing CR is not part of a line.

// The path a request line names, or nothing. In the plain form the path is the text between the
// first and the second double quote, or everything after the first quote when there is no
// second one. The escaped form must end with ")] and each '%' must start two hexadecimal digits;
// any other byte but a double quote stands for itself. Nothing for other lines, empty paths and
// paths holding a NUL byte.
std::optional<std::string> openRequestPath(std::string_view line);

// Paths of the open requests among the lines, in order.
std::vector<std::string> openRequestPaths(const std::vector<std::string>& lines);

// The request line for a path, without a line end: the plain form when it can carry the path,
// else the escaped one. Nothing for an empty path or one holding a NUL byte.
std::optional<std::string> openRequestLine(const std::string& path);

}  // namespace brisk
