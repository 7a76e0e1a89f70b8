#pragma once

#include <QString>
#include <string>

namespace brisk {

// Byte text as shown by a widget: UTF-8 when it is valid UTF-8, else Latin-1.
QString displayText(const std::string& bytes);
// Widget text back to bytes (UTF-8).
std::string bytesOf(const QString& text);

}  // namespace brisk
