#pragma once

#include <string>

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
