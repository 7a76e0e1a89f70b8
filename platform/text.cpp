/*
 * Converts between std::string bytes and QString: decoding tries strict UTF-8 and falls back to
 * Latin-1, which maps every byte, while encoding always produces UTF-8.
 */
#include "platform/text.h"

#include <QStringDecoder>

namespace brisk {

QString displayText(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) {
        return s;
    }
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string bytesOf(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace brisk
