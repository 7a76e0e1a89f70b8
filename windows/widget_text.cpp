/*
 * Keeps the exact bytes of a text beside the string that a line edit, combo box or list item
 * shows, in a dynamic property or in the item's user role. Reading back gives those bytes only
 * while their display text still matches what is shown; once the shown text differs, it is
 * converted with bytesOf instead.
 */
#include "windows/widget_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidgetItem>

#include "platform/text.h"

namespace brisk {

namespace {

constexpr const char* kBytesProperty = "brisk_bytes";

std::string recover(const QString& shown, const QVariant& stored) {
    // A missing property gives an invalid variant, so a widget never set this way falls through to
    // bytesOf.
    if (stored.isValid()) {
        QByteArray raw = stored.toByteArray();
        std::string bytes(raw.constData(), static_cast<std::size_t>(raw.size()));
        if (displayText(bytes) == shown) {
            return bytes;
        }
    }
    return bytesOf(shown);
}

QByteArray toArray(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

void setTextBytes(QLineEdit* edit, const std::string& bytes) {
    edit->setProperty(kBytesProperty, toArray(bytes));
    edit->setText(displayText(bytes));
}

std::string textBytes(const QLineEdit* edit) {
    return recover(edit->text(), edit->property(kBytesProperty));
}

void setTextBytes(QComboBox* box, const std::string& bytes) {
    box->setProperty(kBytesProperty, toArray(bytes));
    box->setCurrentText(displayText(bytes));
}

std::string textBytes(const QComboBox* box) {
    return recover(box->currentText(), box->property(kBytesProperty));
}

void setTextBytes(QListWidgetItem* item, const std::string& bytes) {
    item->setData(Qt::UserRole, toArray(bytes));
    item->setText(displayText(bytes));
}

std::string textBytes(const QListWidgetItem* item) {
    return recover(item->text(), item->data(Qt::UserRole));
}

}  // namespace brisk
