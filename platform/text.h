#pragma once

#include <QString>
#include <string>

namespace brisk {

// Byte text as shown by a widget: UTF-8 when it is valid UTF-8, else Latin-1.
QString displayText(const std::string& bytes);
// Widget text back to bytes (UTF-8).
std::string bytesOf(const QString& text);

}  // namespace brisk

class QLineEdit;
class QComboBox;
class QListWidgetItem;

namespace brisk {

// Byte-exact text in widgets: the bytes ride along with the shown text, so a name that is not
// valid UTF-8 comes back unchanged as long as the user did not edit it.
void setTextBytes(QLineEdit* edit, const std::string& bytes);
std::string textBytes(const QLineEdit* edit);
void setTextBytes(QComboBox* box, const std::string& bytes);  // editable combo box text
std::string textBytes(const QComboBox* box);                  // current text
void setTextBytes(QListWidgetItem* item, const std::string& bytes);
std::string textBytes(const QListWidgetItem* item);

}  // namespace brisk
